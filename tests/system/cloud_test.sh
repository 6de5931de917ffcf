#!/bin/sh
# Two installations share one cloud folder. Usage: cloud_test.sh PLAYTEST
set -eu
playtest=$1
scripts=$(dirname "$0")/../play/cloud
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/first"
"$playtest" --data "$work/first" --cloud "$work/cloud" run "$scripts/upload.play"
for choice in take keep; do
    mkdir "$work/$choice"
    cp -r "$work/cloud" "$work/cloud-$choice"
    cat "$scripts/conflict.play" "$scripts/$choice.play" > "$work/$choice.play"
    "$playtest" --data "$work/$choice" --cloud "$work/cloud-$choice" run "$work/$choice.play"
done
