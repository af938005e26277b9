#!/bin/sh
# Twenty starts of the game, one per process, and the median of each figure:
#   bench/startup/run-startup-bench.sh [build/release [WxH]]
build=${1:-build/release}
size=${2:-540x960}
for i in $(seq 20); do
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/bench/startup/startup-bench" "$size" | grep -v TLABEL
done | awk '
    { title[NR] = $6; onTitle[NR] = $9; inMatch[NR] = $14; content = substr($0, index($0, "match;") + 7) }
    function median(a, n,   i, j, t) {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END {
        printf "20 starts: launch to first title frame median %.1f ms; resident median %d kB on the title, %d kB in a Gomoku match; %s\n",
            median(title, NR), median(onTitle, NR), median(inMatch, NR), content
    }'
