#!/usr/bin/env bash
# Fails when a file of src/ includes a header of a folder at its own level or above it.
# The folders of src/ form layers; a folder may include only the folders listed before it.
# Each mode (src/modes/<mode>) is a folder of its own, and no mode includes another; what the
# modes share (src/modes/common) lies below them all.
# Usage: scripts/check-layers.sh [SRC_DIR]
set -u
src="${1:-$(dirname "$0")/../src}"
layers=(util engine settings localisation content coins progress shell modes/common modes app)

# A folder's place: its own entry, else the entry of its first part (modes/letra is a mode).
rank() {
    local i
    for i in "${!layers[@]}"; do
        if [[ "${layers[$i]}" == "$1" ]]; then echo "$i"; return; fi
    done
    for i in "${!layers[@]}"; do
        if [[ "${layers[$i]}" == "${1%%/*}" ]]; then echo "$i"; return; fi
    done
    echo -1
}

# The folder a path of src/ belongs to: its first part, and the mode's name under modes/.
folder() {
    local first="${1%%/*}" rest="${1#*/}"
    if [[ "$first" == modes && "$rest" == */* ]]; then echo "modes/${rest%%/*}"; else echo "$first"; fi
}

faults=0
while IFS= read -r file; do
    rel="${file#"$src"/}"
    from=$(folder "$rel")
    from_rank=$(rank "$from")
    if (( from_rank < 0 )); then
        echo "$rel: folder '$from' has no place in the layer list of scripts/check-layers.sh"
        faults=$((faults + 1))
        continue
    fi
    while IFS=: read -r line header; do
        [[ -e "$src/$header" ]] || continue  # system, generated or same-folder header
        to=$(folder "$header")
        [[ "$to" == "$from" ]] && continue
        to_rank=$(rank "$to")
        if (( to_rank < 0 || to_rank >= from_rank )); then
            echo "$rel:$line: '$from' may not include $header ('$to' is not below it)"
            faults=$((faults + 1))
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/[^"]*"' "$file" |
             sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \) | sort)

if (( faults > 0 )); then
    echo "layer order (each may include only those before it): ${layers[*]}"
    exit 1
fi
