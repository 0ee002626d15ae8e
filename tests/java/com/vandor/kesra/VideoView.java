package com.vandor.kesra;

/** The video view tells the game which player's video has ended. */
public final class VideoView {
    private VideoView() {}

    public static native void onPlayVideoEnd(int playerId);
}
