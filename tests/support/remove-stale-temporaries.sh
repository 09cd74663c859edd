#!/bin/sh
# remove-stale-temporaries.sh <folder> <minutes>
# Removes what lies straight in <folder> and has not changed for more than
# <minutes>, and nothing younger: what a test that is still running made
# stays, also when several CTest runs share the folder.
set -eu
# An entry that another run removes as find reads the folder is no error.
exec find "$1" -ignore_readdir_race -mindepth 1 -maxdepth 1 -mmin "+$2" -exec rm -rf {} +
