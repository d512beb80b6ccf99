package org.fizzbench.engine;

/** A host that shows no interstitial ads: the game's request finds nothing. */
public class EngineActivity {}
