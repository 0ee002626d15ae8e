package com.vandor.kesra;

import java.util.ArrayList;
import java.util.List;

/** What the game asked of this Android side, one line per call, in call order. */
public final class Calls {
    private static final List<String> lines = new ArrayList<>();

    private Calls() {}

    static synchronized void record(String method, Object... arguments) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < arguments.length; ++i) {
            if (i > 0) line.append(", ");
            line.append(arguments[i]);
        }
        lines.add(line.append(')').toString());
    }

    public static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(lines);
        lines.clear();
        return taken;
    }
}
