#!/bin/sh
# Twenty starts of the game, one per process, and the median of each figure:
#   bench/startup/run-startup-bench.sh [build/release [WxH]]
build=${1:-build/release}
size=${2:-540x960}
for i in $(seq 20); do
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/bench/startup/startup-bench" "$size" | grep -v TLABEL
done | awk '
    function figure(label,   at) {
        at = index($0, label)
        return substr($0, at + length(label)) + 0
    }
    {
        title[NR] = figure("launch to first title frame "); match_[NR] = figure("first match frame ")
        onTitle[NR] = figure("resident "); inMatch[NR] = figure("on the title, ")
        content = substr($0, index($0, "match;") + 7)
    }
    function median(a, n,   i, j, t) {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END {
        printf "20 starts: launch to first title frame median %.1f ms, first match frame %.1f ms after; resident median %d kB on the title, %d kB in a Gomoku match; %s\n",
            median(title, NR), median(match_, NR), median(onTitle, NR), median(inMatch, NR), content
    }'
