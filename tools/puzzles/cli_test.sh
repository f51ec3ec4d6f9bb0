#!/bin/sh
# Runs quarvelo-puzzles on a few inputs and checks its output and status.
set -u
tool="$1"
tmp="${TMPDIR:-/tmp}/quarvelo-puzzles-test.$$"
mkdir -p "$tmp"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# One completion, a dead cell, a first completion ending in rune 6, and a
# line that is no board in between.
cat > "$tmp/boards" <<'BOARDS'
1 2 3 4 0 6 2 3 4 5 6 1 3 4 5 6 1 2 4 8 6 1 2 3 5 6 1 2 3 4 6 1 2 3 4 0
1 2 3 4 0 6 2 3 4 5 6 5 3 4 5 6 1 2 4 0 6 1 2 3 5 6 1 2 3 4 6 1 2 3 4 0
1 2 3 9
1 2 3 4 0 6 2 3 4 5 6 1 3 4 5 6 1 2 4 5 6 1 2 3 5 6 1 2 3 4 0 1 2 3 4 5
BOARDS
"$tool" count < "$tmp/boards" > "$tmp/out" 2> "$tmp/err"
status=$?
[ "$status" -eq 1 ] || fail "count with a bad line: status $status, expected 1"
printf 'möglich 1\nunmöglich 0\nmöglich 10000\n' | cmp -s - "$tmp/out" || fail "count output: $(cat "$tmp/out")"
grep -q "line 3" "$tmp/err" || fail "count error does not name line 3: $(cat "$tmp/err")"

# The same seed gives the same puzzles; their counts agree with count.
"$tool" generate --difficulty 3 --count 3 --seed 42 > "$tmp/a" || fail "generate failed"
"$tool" generate --seed 42 --count 3 --difficulty 3 > "$tmp/b" || fail "generate failed"
cmp -s "$tmp/a" "$tmp/b" || fail "same seed, different puzzles"
[ "$(wc -l < "$tmp/a")" -eq 3 ] || fail "expected 3 puzzles"
awk 'NF != 39 || $37 > 500 || $38 < 1 || $38 > 36 || $39 < 1 { exit 1 }' "$tmp/a" || fail "bad puzzle line: $(cat "$tmp/a")"
cut -d' ' -f1-36 "$tmp/a" | "$tool" count > "$tmp/counts" || fail "count of generated puzzles failed"
awk '{ print "möglich", $37 }' "$tmp/a" | cmp -s - "$tmp/counts" || fail "counts differ: $(cat "$tmp/counts")"

for args in "" "count extra" "generate --difficulty 4 --count 1" "generate --count 2" \
            "generate --difficulty 2 --count x" "generate --difficulty 2 --count 1 --seed"; do
    # shellcheck disable=SC2086
    "$tool" $args > /dev/null 2>&1 < /dev/null
    status=$?
    [ "$status" -eq 2 ] || fail "'$args': status $status, expected 2"
done
echo "ok"
