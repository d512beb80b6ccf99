package org.fizzbench.engine;

import java.util.ArrayList;
import java.util.List;

/** What the game asked of the host, in order: "Class.method(arg)". */
public final class HostLog {
    private static final List<String> calls = new ArrayList<>();

    private HostLog() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    public static synchronized void clear() {
        calls.clear();
    }
}
