#!/usr/bin/env python3
"""The kill check: each scripted save path runs once under strace to list its file-changing
system calls; then, for every one of them, the path runs again on a fresh copy of the folder and
is killed (SIGKILL) as it enters that call. After each kill the suite must start cleanly, and
every file of the folder must hold its old or its new content whole (a day save may leave the
day saved and the calendar old, record by record), with nothing lost: a file gone from the
folder is whole in backup/.

Beside it, on the same folder: the paths a user can name for `export --out`, `report --out` and
`--transcript` (no device, folder or file of the data folder replaced), and folders whose
settings someone else may have written (their printer command never run).

Usage: crash_check.py GLUCOPLAN_EXECUTABLE [--only NAME]
"""

import argparse
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

CALLS = ["write", "pwrite64", "fsync", "fdatasync", "rename", "renameat", "renameat2", "unlink",
         "unlinkat", "mkdir", "mkdirat", "openat", "ftruncate", "fchmod"]
RECORD = 85
PATIENT_FILE_LENGTH = (2 + 2 * 123) * RECORD

SETUP_CHAIN = ("Ann Example\n" "1\n86\nY\n" "\n"
               "f\nn\np\ny\ny\ny\ny\ny\ny\ny\ny\n\n\n03/05/60\nn\n" "\n" "\n" "\n " "\nY\n")
# Readings of January 1986 for the readings command: some fill times of day, one day's typed.
READINGS = ("time,glucose,unit,meal\n" "1986-01-01T07:25,112,,\n" "1986-01-01T09:35,8.9,mmol/L,after\n"
            "1986-01-02T07:20,102,,\n" "1986-01-03T21:50,180,,\n")

# name, folder to start from, program or command on the command line ("{readings}": the file
# READINGS), keys (None: a command, no key script), PATDAT checked record by record
SCENARIOS = [
    ("daily save", "base", [], "1\n+\n\n180\nN<F10>0\nY\n", True),
    ("update", "base", [], "9\n2\nY\n 0\nY\n", False),
    ("editor save", "base", [], "9\n4\n\nMAPLE9\n5\n0\n0\nY\n", False),
    ("borrow", "base", [], "9\n4\n\nMAPLE2\ns\n1\ny\n0\n0\nY\n", False),
    ("roster delete", "base", [], "9\n3\n\nMAPLED\nAnn Example\nY\n \n", False),
    ("new patient", "base", [], "9\n3\n\nMAPLEA\nBob Example\n1\n86\nY\n", False),
    ("setup", "empty", [], "2Y\n2", False),
    ("setup again", "base", ["zinstall"], "\nMAPLEY\nY\n\n", False),
    ("demo at the first start", "empty", [], "1", False),
    ("usual times", "base", [], "9\n1\n\n2\n11:30\n\n0\nY\n", False),
    ("readings", "base", ["readings", "{readings}", "--replace"], None, False),
    ("times command", "base", ["times", "--dinner", "18:30"], None, False),
]

# Files a path changes as one: after a kill and the next start, all old or all new (a patient
# deleted from the roster never leaves its files to a freed slot).
TOGETHER = {"roster delete": ["MASTER", "PATDAT1", "PARAM1", "FREEP1"]}

SUITE_FILE = re.compile(r"^(MASTER|glucoplan\.conf|glucoplan\.pending|PATDAT\d+|PARAM\d+|PARAMS-\d+|FREEP\d+|FREES\d+|TIMES\d+)$")


def run(exe, folder, args, keys, strace=None, timeout=30):
    command = [exe, "--data", folder]
    if keys is not None:
        command += ["--script", keys, "--transcript", folder + ".transcript"]
    command += args
    if strace:
        command = ["strace", "-f", "-qq"] + strace + command
    return subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=timeout)


def snapshot(folder):
    """Every regular file under the folder, by path relative to it."""
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as f:
                    files[os.path.relpath(path, folder)] = f.read()
    return files


def kill_points(log_path, data_dir):
    """(syscall, its occurrence number) of each call that changes a file of the data folder."""
    data_dir = os.path.realpath(data_dir)
    counts = {}
    points = []
    line_re = re.compile(r"^\d+\s+(\w+)\((.*)$")
    with open(log_path, errors="replace") as log:
        for line in log:
            m = line_re.match(line)
            if not m or "resumed>" in line:
                continue
            call, rest = m.group(1), m.group(2)
            counts[call] = counts.get(call, 0) + 1
            if call == "openat" and "O_CREAT" not in rest:
                continue
            paths = re.findall(r"<([^>]*)>", rest) + re.findall(r'"([^"]*)"', rest)
            inside = [os.path.realpath(p) for p in paths]
            touches = any(p == data_dir or p.startswith(data_dir + os.sep) for p in inside)
            if touches:
                points.append((call, counts[call]))
    return points


def base_name(relpath):
    """The suite file a path under backup/ copies: backup/PARAM1.stamp, backup/setup-x/PARAM1."""
    name = os.path.basename(relpath)
    return name if SUITE_FILE.match(name) else name.split(".")[0]


def comparable(name, data):
    """The settings hold a salted hash, new at each run: compared with the hash masked."""
    if name == "glucoplan.conf" and data is not None:
        return re.sub(rb"\$argon2id\$v=19\$m=\d+,t=\d+,p=\d+\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43}", b"HASH", data)
    return data


def records(data):
    return [data[i:i + RECORD] for i in range(0, len(data), RECORD)]


def check_folder(now, old, new, by_records):
    """The problems of the folder's files after a kill (and the next start)."""
    problems = []
    roots = {p for p in set(old) | set(new) | set(now) if os.sep not in p and SUITE_FILE.match(p)}
    versions = {}
    for files in (old, new):
        for path, data in files.items():
            versions.setdefault(base_name(path), set()).add(data)
    for path, data in now.items():
        # A backup copy cut short stays in backup/ until the next copy of its file removes it
        # (the start does not look through backup/); the folder itself is left clean.
        if path.startswith("backup" + os.sep) and path.endswith(".tmp"):
            continue
        if path.endswith(".tmp") and SUITE_FILE.match(base_name(path[:-4])):
            problems.append(f"{path} left behind")
        if path.startswith("backup" + os.sep) and data not in versions.get(base_name(path), set()):
            problems.append(f"{path} holds no whole version of {base_name(path)}")
    if "glucoplan.pending" in now:
        problems.append("glucoplan.pending left behind")
    for name in sorted(roots - {"glucoplan.pending"}):
        data = now.get(name)
        if data is None:
            kept = name not in old or any(base_name(p) == name and d == old[name]
                                          for p, d in now.items() if p.startswith("backup" + os.sep))
            if not kept and name in new:
                problems.append(f"{name} is gone and not kept in backup/")
            continue
        if comparable(name, data) in (comparable(name, old.get(name)), comparable(name, new.get(name))):
            continue
        if by_records and name.startswith("PATDAT") and len(data) == PATIENT_FILE_LENGTH and name in old \
                and name in new:
            if all(r in (a, b) for r, a, b in zip(records(data), records(old[name]), records(new[name]))):
                continue
        problems.append(f"{name} holds neither its old nor its new content ({len(data)} bytes)")
    return problems


def check_together(now, old, new, names):
    """A problem when the files are neither all as they were nor all as the path left them."""
    if all(now.get(n) == old.get(n) for n in names) or all(now.get(n) == new.get(n) for n in names):
        return []
    changed = [n for n in names if now.get(n) != old.get(n)]
    return [f"only {', '.join(changed)} of {', '.join(names)} changed"]


def starts_cleanly(exe, folder):
    """The suite started on the folder shows its first screen with no orderly file message."""
    result = run(exe, folder, [], "")
    with open(folder + ".transcript", errors="replace") as f:
        shown = f.read()
    for text in ("damaged", "could not", "is missing"):
        if text in shown:
            return f"the start shows \"{text}\""
    if result.returncode not in (0, 3):
        return f"the start ended with status {result.returncode}: {result.stderr.decode(errors='replace')}"
    return None


def output_paths(exe, work, base):
    """Each kind of output path for each command that writes one: the problems found."""
    problems = []
    folder = os.path.join(work, "outputs")
    outside = os.path.join(work, "outside")
    shutil.copytree(base, folder, symlinks=True)
    os.mkdir(outside)
    commands = {"export": ["export", "--patient", "1", "--out"], "report": ["report", "--patient", "1", "--out"],
                "transcript": ["--script", "0\nY\n", "--transcript"]}

    def node(name, kind, major, minor):
        path = os.path.join(outside, name)
        try:
            os.mknod(path, kind | 0o600, os.makedev(major, minor))
        except PermissionError:
            return None  # not root: that row is left out
        return path

    # The cases: what, make(tag) -> the path (None: left out), and what is expected: "written",
    # "through", "refused" (exit 2, the folder as it was) or "full" (exit 1, the device still there).
    def new_file(tag):
        return os.path.join(outside, tag + ".out")

    def link_to_file(tag):
        target = os.path.join(outside, tag + ".target")
        with open(target, "w") as f:
            f.write("old")
        os.symlink(target, os.path.join(outside, tag + ".link"))
        return os.path.join(outside, tag + ".link")

    def link_into_folder(tag):
        os.symlink(os.path.join(folder, "PATDAT1"), os.path.join(outside, tag + ".days"))
        return os.path.join(outside, tag + ".days")

    def fifo(tag):
        path = os.path.join(outside, tag + ".fifo")
        os.mkfifo(path)
        return path

    cases = [("a new file", new_file, "written"), ("a link to a file", link_to_file, "written"),
             ("a link into the data folder", link_into_folder, "refused"), ("a folder", lambda t: outside, "refused"),
             ("the backup folder", lambda t: os.path.join(folder, "backup"), "refused"),
             ("a FIFO", fifo, "through"), ("standard output", lambda t: "-", "written"),
             ("a character device", lambda t: node(t + ".null", stat.S_IFCHR, 1, 3), "through"),
             ("a full device", lambda t: node(t + ".full", stat.S_IFCHR, 1, 7), "full")]
    cases += [(name, lambda t, name=name: os.path.join(folder, name), "refused")
              for name in ("MASTER", "PATDAT1", "PARAM1", "FREEP1", "PARAMS-1", "FREES1", "glucoplan.conf",
                           "glucoplan.pending", "PATDAT1.tmp", "PATDAT9")]
    count = 0
    for command, args in commands.items():
        for what, make, expected in cases:
            if command == "transcript" and expected == "full":
                continue  # a transcript that cannot be written ends no run
            tag = f"{command}-{count}"
            path = make(tag)
            if path is None:
                continue
            count += 1
            before = snapshot(folder)
            reader = None
            if expected == "through" and stat.S_ISFIFO(os.stat(path).st_mode):
                reader = subprocess.Popen(["cat", path], stdout=subprocess.PIPE)
            result = subprocess.run([exe, "--data", folder] + args + [path], stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, timeout=60)
            read = b""
            if reader:
                if reader.poll() is None and stat.S_ISFIFO(os.stat(path).st_mode):
                    try:  # a FIFO nobody wrote to: the reader let go
                        os.close(os.open(path, os.O_WRONLY | os.O_NONBLOCK))
                    except OSError:
                        pass
                try:
                    read = reader.communicate(timeout=10)[0]
                except subprocess.TimeoutExpired:
                    reader.kill()  # the FIFO was replaced: its reader waits for no one
                    reader.communicate()
            status = {"written": 0, "through": 0, "refused": 2, "full": 1}[expected]
            found = []
            if result.returncode != status:
                found.append(f"status {result.returncode}, not {status}: {result.stderr.decode(errors='replace')}")
            if expected == "refused" and snapshot(folder) != before:
                found.append("the data folder changed")
            if expected == "refused" and os.path.basename(path) not in result.stderr.decode(errors="replace"):
                found.append("the message does not name the file")
            if expected in ("through", "full") and stat.S_ISREG(os.stat(path).st_mode):
                found.append("the device or FIFO was replaced by a file")
            if reader and not read:
                found.append("nothing came through the FIFO")
            if expected == "written" and path != "-" and not os.path.isfile(path):
                found.append("no file written")
            if expected == "written" and path == "-" and not result.stdout:
                found.append("nothing on standard output")
            problems += [f"output paths: {command} to {what}: {p}" for p in found]
    print(f"output paths: {count} cases, {len(problems)} problems")
    return problems


def foreign_folders(exe, work, base):
    """Folders and settings files someone else may have written: their printer command never runs."""
    problems = []
    nobody = 65534
    # what, folder mode, file mode, folder owner, file owner (-1: as made), runs
    cases = [("the user's own", 0o700, 0o600, -1, -1, True), ("a folder others may write", 0o777, 0o600, -1, -1, False),
             ("a settings file others may write", 0o700, 0o666, -1, -1, False),
             ("a folder of another user", 0o700, 0o600, nobody, -1, False),
             ("a settings file of another user", 0o700, 0o600, -1, nobody, False)]
    count = 0
    for index, (what, folder_mode, file_mode, folder_owner, file_owner, runs) in enumerate(cases):
        if (folder_owner != -1 or file_owner != -1) and os.geteuid() != 0:
            continue  # only root can give a folder away
        count += 1
        folder = os.path.join(work, f"foreign-{index}")
        marker = folder + ".ran"
        shutil.copytree(base, folder, symlinks=True)
        settings = os.path.join(folder, "glucoplan.conf")
        with open(settings, "a") as f:
            f.write(f"printer = touch {marker}; cat >/dev/null\n")
        os.chmod(folder, folder_mode)
        os.chmod(settings, file_mode)
        os.chown(folder, folder_owner, -1)
        os.chown(settings, file_owner, -1)
        run(exe, folder, [], "7\n1\n")  # the prescription printed; the keys run out
        with open(folder + ".transcript", errors="replace") as f:
            shown = f.read()
        found = []
        if os.path.exists(marker) != runs:
            found.append("the printer command ran" if not runs else "the printer command did not run")
        printout = os.path.join(folder, "printout")
        kept = os.listdir(printout) if os.path.isdir(printout) else []
        if not runs and (len(kept) != 1 or "was not run" not in shown):
            found.append("the printout was not kept as a file with a word why")
        problems += [f"foreign folders: {what}: {p}" for p in found]
    print(f"foreign folders: {count} cases, {len(problems)} problems")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("--only")
    options = parser.parse_args()
    exe = os.path.realpath(options.exe)
    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="glucoplan-crash-")
    failures = 0
    try:
        folders = {"empty": os.path.join(work, "empty"), "base": os.path.join(work, "base")}
        os.mkdir(folders["empty"])
        if run(exe, folders["base"], [], "2Y\n\n" + SETUP_CHAIN).returncode != 0:
            sys.exit("crash check: the base folder could not be set up")
        readings = os.path.join(work, "readings.csv")
        with open(readings, "w") as f:
            f.write(READINGS)
        if not options.only:
            for check in (output_paths, foreign_folders):
                found = check(exe, work, folders["base"])
                for p in found:
                    print(p)
                failures += len(found)
        for name, start, args, keys, by_records in SCENARIOS:
            if options.only and options.only != name:
                continue
            args = [readings if a == "{readings}" else a for a in args]
            tag = name.replace(" ", "-")
            reference = os.path.join(work, tag + "-reference")
            shutil.copytree(folders[start], reference, symlinks=True)
            log = reference + ".strace"
            result = run(exe, reference, args, keys, ["-y", "-o", log, "-e", "trace=" + ",".join(CALLS)])
            if result.returncode not in (0, 3):
                print(f"{name}: the path itself failed (status {result.returncode})")
                failures += 1
                continue
            old, new = snapshot(folders[start]), snapshot(reference)
            points = kill_points(log, reference)

            def one(index_point):
                index, (call, nth) = index_point
                folder = os.path.join(work, f"{tag}-{index}")
                shutil.copytree(folders[start], folder, symlinks=True)
                run(exe, folder, args, keys, ["-o", "/dev/null", "-e", "trace=" + call,
                                              "-e", f"inject={call}:signal=SIGKILL:when={nth}"])
                problems = []
                if (problem := starts_cleanly(exe, folder)) is not None:
                    problems.append(problem)
                now = snapshot(folder)
                problems += check_folder(now, old, new, by_records)
                problems += check_together(now, old, new, TOGETHER.get(name, []))
                shutil.rmtree(folder, ignore_errors=True)
                return [f"{name}: killed at {call} #{nth}: {p}" for p in problems]

            with ThreadPoolExecutor(max_workers=2) as pool:
                results = list(pool.map(one, enumerate(points)))
            found = [p for r in results for p in r]
            for p in found:
                print(p)
            failures += len(found)
            print(f"{name}: {len(points)} kill points, {len(found)} problems")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"crash check: {failures} problems, {time.monotonic() - started:.0f} s")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
