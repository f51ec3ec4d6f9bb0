#!/bin/sh
# Every test source and test script is named in a CMakeLists.txt, so that
# none can sit in the tree without ever being built or run. A file counts as
# named where a CMakeLists.txt in its folder or a folder above it gives its
# path from there, or where one gives it from the project's top.
# Usage: check_listed.sh SOURCE_DIR
set -u
cd "$1" || exit 2
status=0

# Files not built yet, each to be taken out of this list when it is; one
# that is named after all fails too, so the list cannot go stale.
known_unlisted=""

named_in() {  # CMAKELISTS PATH
    grep -qE "(^|[[:space:]\"(/])$(printf '%s' "$2" | sed 's/[.]/[.]/g')([[:space:]\")]|$)" "$1"
}

listed() {  # PATH from the top
    folder=$(dirname "$1")
    relative=$(basename "$1")
    while :; do
        if [ -f "$folder/CMakeLists.txt" ] && named_in "$folder/CMakeLists.txt" "$relative"; then return 0; fi
        [ "$folder" = . ] && break
        relative="$(basename "$folder")/$relative"
        folder=$(dirname "$folder")
    done
    find . -name CMakeLists.txt -not -path './build*' -not -path '*/node_modules/*' |
        xargs grep -qF "\${PROJECT_SOURCE_DIR}/$1"
}

files=$(find tests tools -type f \( -path 'tests/*.cpp' -o -name '*_test.*' \) \
             -not -path '*/node_modules/*' -not -path '*/__pycache__/*' | sort)
[ -n "$files" ] || { echo "no test files found under $(pwd)"; exit 2; }
for file in $files; do
    case " $known_unlisted " in
        *" $file "*)
            if listed "$file"; then
                echo "$file is built now: take it out of known_unlisted in $0"
                status=1
            fi
            continue ;;
    esac
    if ! listed "$file"; then
        echo "$file is named in no CMakeLists.txt: it is never built or run"
        status=1
    fi
done
exit $status
