package ostrav;

public class GooglePlay {
    static native void nativeOnActivityCreated(Object activity, Object savedState);
    static native void nativeOnActivityResult(Object activity, int requestCode, int resultCode, Object intent);

    public static void createActivity() {
        Object activity = new Object();
        nativeOnActivityCreated(activity, null);
        nativeOnActivityResult(activity, 1, 0, null);
    }
}
