package com.vandor.kesra;

/** The installation identifier of this Android side. */
public final class Installation {
    public static final String ID = "4b1d0c6e-jvm-installation";

    private Installation() {}

    public static String id() {
        Calls.record("id");
        return ID;
    }
}
