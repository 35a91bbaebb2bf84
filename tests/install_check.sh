#!/usr/bin/env bash
# Checks an installed prefix as the desktop and the system would read it: the desktop entry, the
# software centre's metainfo and the server's service unit, each by its own validator.
set -euo pipefail
prefix=$(realpath "$1")

test -x "$prefix/bin/quillharbor"
test -x "$prefix/bin/quillharbor-server"
test -z "$(find "$prefix/share/quillharbor" -name '.git*')"
desktop-file-validate "$prefix/share/applications/quillharbor.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/org.quillharbor.quillharbor.metainfo.xml"
unit="$prefix/lib/systemd/system/quillharbor-server.service"
grep -qx "ExecStart=$prefix/bin/quillharbor-server .*" "$unit"
systemd-analyze verify "$unit"
"$prefix/bin/quillharbor-server" --version
echo "The install below $prefix validates."
