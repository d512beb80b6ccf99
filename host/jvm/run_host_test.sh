#!/usr/bin/env bash
# Runs the Java host test under -Xcheck:jni; any JNI warning fails it.
# run_host_test.sh JAVA CLASSES LIBRARY ASSETS SCRATCH full|smaller
set -euo pipefail
java=$1 classes=$2 library=$3 assets=$4 scratch=$5 host=$6
rm -rf "$scratch"
mkdir -p "$scratch"
status=0
"$java" -Xcheck:jni -cp "$classes" org.fizzbench.hosttest.HostTest "$library" "$assets" \
  "$scratch" "$host" >"$scratch/out.txt" 2>"$scratch/err.txt" || status=$?
cat "$scratch/out.txt"
# The game's own log lines are not the JVM's: only the JVM's checks count
# (HotSpot prints them on standard output, some on standard error).
if grep -E "^(WARNING|FATAL ERROR)|JNI (local refs|call made)" "$scratch/out.txt" "$scratch/err.txt"; then
  echo "the JVM's JNI checks reported the lines above"
  status=1
fi
[ "$status" -eq 0 ] || tail -20 "$scratch/err.txt"
exit "$status"
