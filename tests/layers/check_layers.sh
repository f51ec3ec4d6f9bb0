#!/bin/sh
# Each core layer includes only its own headers and those of the layers
# below it, and none includes Qt; no core header names a window handler.
# Usage: check_layers.sh SOURCE_DIR
set -u
top=$1
status=0

check() {
    layer=$1
    allowed=$2
    for file in "$top/$layer"/*.h "$top/$layer"/*.cpp; do
        [ -e "$file" ] || continue
        grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" | while IFS= read -r line; do
            target=$(printf '%s\n' "$line" | sed 's/.*include[[:space:]]*[<"]\([^>"]*\)[>"].*/\1/')
            case $line in
                *'<'Q*) echo "$file: Qt in the core: $line" ;;
                *'"'*/*)
                    folder=${target%%/*}
                    case " $allowed " in
                        *" $folder "*) ;;
                        *) echo "$file: $layer may not include $target" ;;
                    esac
                    ;;
            esac
        done
    done
}

report=$(
    check board "board"
    check search "board search"
    check formats "board formats"
    check game "board search formats game"
    check web "board search formats game web"
)
if [ -n "$report" ]; then
    printf '%s\n' "$report"
    status=1
fi

# The game's inner steps and writable state are for the game, its tools and
# tests; a front end reaches the game through its verbs only.
if grep -nE 'game/game_internal\.h|GameInternals|StateOf' "$top"/app/*.h "$top"/app/*.cpp "$top"/web/*.cpp; then
    echo "a front end reaches into the game's inner steps or state"
    status=1
fi

handlers='TForm[0-9]|Image[0-9]+Click|Button[0-9]+Click|Timer1Timer|Spielspeichern1Click|Spielladen1Click|FormCloseQuery|FormCreate'
if grep -nE "\\b($handlers)\\b" "$top"/board/*.h "$top"/search/*.h "$top"/formats/*.h "$top"/game/*.h; then
    echo "a core header names a window handler"
    status=1
fi
exit $status
