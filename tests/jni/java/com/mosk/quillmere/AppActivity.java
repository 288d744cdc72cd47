package com.mosk.quillmere;

import static probe.Threads.answer;

public class AppActivity {
    static native void checkFrontAdCallback(boolean ready);
    static native void onInterstitialCallback(int code, String text);
    static native void onVideoRewardedCallback(int code, String text);

    public static void checkFrontAd() { answer(() -> checkFrontAdCallback(true)); }
    public static void displayInterstitial() { answer(() -> onInterstitialCallback(5, "front")); }
    public static void showVideoAd() { answer(() -> onVideoRewardedCallback(6, null)); }
    public static void showUnityAds(String place) { answer(() -> ostrav.VLUnityAd.nativeOnVideoCompleted(place, true)); }
}
