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
# Bad input is quoted escaped and cut short: no control byte reaches the terminal.
printf '0 0 \033]0;owned\007 0\n' | "$tool" count > /dev/null 2> "$tmp/err"
grep -qF '"\x1b]0;owned\x07"' "$tmp/err" || fail "control bytes not escaped: $(od -c "$tmp/err")"
[ "$(tr -d '[:print:]\n' < "$tmp/err" | wc -c)" -eq 0 ] || fail "control bytes in the message: $(od -c "$tmp/err")"
head -c 1048576 /dev/zero | tr '\0' 7 | "$tool" count > /dev/null 2> "$tmp/err"
[ "$(wc -c < "$tmp/err")" -lt 200 ] || fail "a 1 MiB token echoed at length $(wc -c < "$tmp/err")"

# Output that cannot be written ends the tool with a message and a non-zero status:
# a full medium, a closed standard output, and a closed pipe with SIGPIPE ignored.
head -n 2 "$tmp/boards" > "$tmp/good"
expect_output_failure() {
    [ "$1" -ne 0 ] && [ "$1" -ne 124 ] || fail "$2: status $1"
    grep -q "cannot write" "$tmp/err" || fail "$2: no message: $(cat "$tmp/err")"
}
"$tool" generate --difficulty 1 --count 3 --seed 1 > /dev/full 2> "$tmp/err"
expect_output_failure $? "generate >/dev/full"
"$tool" count < "$tmp/good" > /dev/full 2> "$tmp/err"
expect_output_failure $? "count >/dev/full"
"$tool" count < "$tmp/good" >&- 2> "$tmp/err"
expect_output_failure $? "count >&-"
(
    trap '' PIPE
    timeout 120 "$tool" generate --difficulty 1 --count 10000000 --seed 1 2> "$tmp/err"
    echo $? > "$tmp/status"
) | head -n 1 > /dev/null
expect_output_failure "$(cat "$tmp/status")" "generate | head -1 with SIGPIPE ignored"
echo "ok"
