package ostrav;

import static probe.Threads.answer;

public class OVMobi {
    static native void nativeOnMobiVideoCompleted(boolean completed);

    public static void showMobiVideo() { answer(() -> nativeOnMobiVideoCompleted(false)); }
}
