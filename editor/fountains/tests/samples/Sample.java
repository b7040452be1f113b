package sample;

import java.util.ArrayList;
import java.util.List;

/** Collects the words of a line. */
public final class Sample {
    private static final int MASK = 0xFF;
    private final List<String> words = new ArrayList<>();

    public void add(String line) {
        for (String w : line.split("\\s+")) {   // split on blanks
            if (!w.isEmpty()) words.add(w);
        }
    }

    public int checksum() {
        int sum = 0;
        for (String w : words) sum = (sum + w.hashCode()) & MASK;
        return sum + 'a' * 2;
    }
}
