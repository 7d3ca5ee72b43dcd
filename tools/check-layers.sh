#!/usr/bin/env bash
# Fails when an include points up a floor (see README, Layout). Run by ctest as "layers".
#   tools/check-layers.sh [source root]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2
status=0

# forbid FOLDER PATTERN WHY: no file under FOLDER may include a path matching PATTERN.
forbid() {
    local folder=$1 pattern=$2 why=$3
    [ -d "$folder" ] || return 0
    local hits
    hits=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($pattern)" "$folder")
    if [ -n "$hits" ]; then
        echo "$hits" | sed "s|\$|    <- $why|"
        status=1
    fi
}

forbid model    'engine/|ui/|dialogs/|kit/|app/'         'model/ includes only platform/, fw/ and itself'
forbid platform 'model/|engine/|ui/|dialogs/|kit/|app/'  'platform/ includes only fw/ and itself'
forbid engine   'ui/|dialogs/|app/'                      'engine/ includes nothing of ui/ or dialogs/'
forbid fw       'platform/|model/|engine/|ui/|dialogs/|kit/|app/|hookdll/|res/'  'fw/ includes nothing of ours'
forbid hookdll  'fw/|platform/|model/|engine/|ui/|dialogs/|kit/|app/|res/'      'hookdll/ includes nothing of ours but its own'
forbid dialogs  'ui/MainFrame\.h'                        'a dialog reaches the frame through platform/MainFrameLink.h'

[ $status -eq 0 ] && echo "Every include points down."
exit $status
