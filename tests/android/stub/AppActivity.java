package stub;

/** A host activity that answers from its fields and remembers every command it was given. */
public class AppActivity {
    public static volatile boolean eu, perm, answered, rewardOk;
    public static volatile int banner;
    public static volatile String ext, internal;
    public static final java.util.List<String> calls =
        new java.util.concurrent.CopyOnWriteArrayList<>();

    public static void initAds() { calls.add("initAds"); }
    public static void showBanner() { calls.add("showBanner"); }
    public static void showInterstitial() { calls.add("showInterstitial"); }
    public static void hideBanner() { calls.add("hideBanner"); }
    public static int getBannerHeight() { return banner; }
    public static void openURL(String u) { calls.add("openURL:" + u); }
    public static boolean isEU() { return eu; }
    public static void askExternalPermission() { answered = false; calls.add("ask"); }
    public static void setFirstBoot() { calls.add("setFirstBoot"); }
    public static boolean answeredExternalPermission() { return answered; }
    public static boolean hasExternalPermission() { return perm; }
    public static String getExternalFileLocation() { return ext; }
    public static String getInternalFileLocation() { return internal; }
    public static void showRewardVideo() { calls.add("showRewardVideo"); }
    public static boolean rewardReady() { return rewardOk; }

    // For the tests: what was called, and the code points of the last link opened.
    public static String callsText() { return String.join("|", calls); }
    public static void reset(boolean permission, String external) {
        calls.clear();
        eu = false; perm = permission; answered = false; rewardOk = false; banner = 0;
        ext = external; internal = "/nowhere/internal";
    }
    public static String lastLinkCodePoints() {
        String last = calls.isEmpty() ? "" : calls.get(calls.size() - 1);
        StringBuilder out = new StringBuilder();
        last.codePoints().forEach(c -> out.append(Integer.toHexString(c)).append(' '));
        return out.toString().trim();
    }
}
