#!/bin/sh
# Back up every file given on the command line.
backup_dir="${HOME}/backup/$(date +%Y%m%d)"
mkdir -p "$backup_dir" || exit 1

for f in "$@"; do
    if [ -f "$f" ]; then
        cp -p "$f" "$backup_dir/" && echo "saved $f"
    else
        echo "skipped: \"$f\" is no file" >&2
    fi
done
count=`ls ${backup_dir} | wc -l`
first=$1; shift
ls ${backup_dir} | grep -v '~$'
echo "$count files in $backup_dir (status $?, PATH=$PATH)"
exit 0
