package stub;

/** A host activity without any of the methods. */
public class Empty {}
