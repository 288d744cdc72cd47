package ostrav;

import static probe.Threads.answer;

public class Platform {
    static native void onSaveAlbumCallback(boolean ok);
    static native void onCheckPermissionCallback(boolean granted);

    public static void saveFileToAlbum(String path, String album) { answer(() -> onSaveAlbumCallback(true)); }
    public static void checkPermission(int kind) { answer(() -> onCheckPermissionCallback(kind == 1)); }
}
