package ostrav;

public class VLUnityAd {
    public static native void nativeOnVideoCompleted(String placement, boolean completed);
}
