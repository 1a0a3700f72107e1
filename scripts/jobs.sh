# The number of parallel jobs of a build or test run, for the scripts to
# source: $JOBS when set (a whole number, 1 or more), else the machine's cores.
#   . scripts/jobs.sh; cmake --build build -j "$jobs"
jobs=${JOBS:-$(nproc)}
case $jobs in
  '' | *[!0-9]* | 0)
    echo "JOBS must be a whole number of jobs, 1 or more (it is \"$jobs\")" >&2
    exit 2
    ;;
esac
