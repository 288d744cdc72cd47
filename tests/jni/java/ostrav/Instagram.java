package ostrav;

import static probe.Threads.answer;

public class Instagram {
    static native void onInstagramSharePhotoCallback(int result);

    public static void sendInstagramPhotoUrl(String address) { answer(() -> onInstagramSharePhotoCallback(11)); }
}
