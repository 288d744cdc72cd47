package probe;

/** One method for each signature that the library can call. */
public class Probe {
    private static String heard = "";

    public static void load(String library) { System.load(library); }

    /** The arguments of the last method without a result. */
    public static String heard() { return heard; }

    public static void tell() { heard = "nothing"; }
    public static void tell(int number) { heard = "int " + number; }
    public static void tell(boolean flag) { heard = "boolean " + flag; }
    public static void tell(long number) { heard = "long " + number; }
    public static void tell(String a) { heard = a; }
    public static void tell(String a, int number) { heard = a + "," + number; }
    public static void tell(String a, String b) { heard = String.join(",", a, b); }
    public static void tell(String a, String b, String c) { heard = String.join(",", a, b, c); }
    public static void tell(String a, String b, String c, String d) { heard = String.join(",", a, b, c, d); }

    public static int count() { return -7; }
    public static int count(int number) { return number + 1; }
    public static int count(String a) { return a.length(); }
    public static int count(String a, int number) { return a.length() + number; }
    public static int count(String a, String b) { return a.length() - b.length(); }

    public static boolean test() { return true; }
    public static boolean test(int number) { return number > 0; }
    public static boolean test(String a) { return a.isEmpty(); }

    public static long wide() { return Long.MIN_VALUE; }
    public static long wide(int number) { return (long) number << 32; }
    public static long wide(String a) { return Long.parseLong(a); }

    public static String text(int number) {
        switch (number) {
            case 0: return null;
            case -1: return "\uD83D\uDC36";
            case -2: return "cut\0off";
            default: return "n" + number;
        }
    }
    public static String text(String a) { return a.substring(1); }
}
