package stub;

/** A host activity every method of which throws. */
public class Throwing {
    private static RuntimeException fail() { return new RuntimeException("host failure"); }
    public static void initAds() { throw fail(); }
    public static void showBanner() { throw fail(); }
    public static void showInterstitial() { throw fail(); }
    public static void hideBanner() { throw fail(); }
    public static int getBannerHeight() { throw fail(); }
    public static void openURL(String u) { throw fail(); }
    public static boolean isEU() { throw fail(); }
    public static void askExternalPermission() { throw fail(); }
    public static void setFirstBoot() { throw fail(); }
    public static boolean answeredExternalPermission() { throw fail(); }
    public static boolean hasExternalPermission() { throw fail(); }
    public static String getExternalFileLocation() { throw fail(); }
    public static String getInternalFileLocation() { throw fail(); }
    public static void showRewardVideo() { throw fail(); }
    public static boolean rewardReady() { throw fail(); }
}
