package ostrav;

import static probe.Threads.answer;

public class Facebook {
    static native void onFacebookLoginCallback(int result, String token);
    static native void onFacebookSharePhotoCallback(int result);

    private static boolean authorized = false;

    public static boolean isAuthorized() { return authorized; }
    public static boolean isFacebookAppInstalled() { return true; }

    public static void startFacebookLogin() {
        authorized = true;
        answer(() -> onFacebookLoginCallback(0, "token"));
    }

    public static void startFacebookSharePhoto(String text, String path) { answer(() -> onFacebookSharePhotoCallback(10)); }
}
