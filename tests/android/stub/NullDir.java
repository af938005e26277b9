package stub;

/** A host activity with storage permission whose external folder is unknown (not mounted). */
public class NullDir {
    public static boolean hasExternalPermission() { return true; }
    public static String getExternalFileLocation() { return null; }
    public static String getInternalFileLocation() { return null; }
}
