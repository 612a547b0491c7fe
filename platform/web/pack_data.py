#!/usr/bin/env python3
"""Packs the game's files for the page in parts, so the first frame waits
only for what the title needs:

  pack_data.py ASSETS OUT_DIR

  ninerooms-title.data           the title scene, its includes and its sounds
  ninerooms-title-LANGUAGE.data  one language's text files the title needs
                                 (the page fetches English and the player's
                                 language first)
  ninerooms-texts-LANGUAGE.data  the rest of that language's texts
  ninerooms-game.data            every other scene and sound

The page fetches all but the first three while the title shows.

A pack is a 4-byte little-endian length, that many bytes of JSON listing
[path under /assets, size] of each file, then the files' bytes in that order
(platform/web/pre.js writes them into the program's file system)."""
import json
import pathlib
import struct
import sys

TITLE = "TitleScene.json"
# The save notices, which the engine names itself and shows on any scene.
TITLE_TEXTS = {"saves.json"}


def strings(value, into):
    """Every string a JSON document holds, keys left out."""
    if isinstance(value, str):
        into.add(value)
    elif isinstance(value, dict):
        for v in value.values():
            strings(v, into)
    elif isinstance(value, list):
        for v in value:
            strings(v, into)
    return into


def title_files(assets):
    """The title scene's file, the files it includes (and theirs), and every
    sound file named by a string in them: more than the scene plays is
    harmless, less would stop the title loading, which the browser test sees."""
    seen, queue, named = [], [assets / "scenes" / TITLE], set()
    while queue:
        f = queue.pop()
        if f in seen:
            continue
        seen.append(f)
        doc = json.loads(f.read_text(encoding="utf-8"))
        strings(doc, named)
        for inc in doc.get("include", []):
            queue.append((f.parent / inc).resolve())  # as the loader joins it: beside the including file
    sounds = [f for f in sorted((assets / "sound").rglob("*")) if f.is_file() and f.stem in named
              and f.suffix in (".sfx", ".score")]
    return [f.resolve() for f in seen] + sounds


def write_pack(out, assets, files):
    files = sorted(set(files))
    index = [[str(f.relative_to(assets)), f.stat().st_size] for f in files]
    head = json.dumps(index, separators=(",", ":")).encode()
    data = b"".join(f.read_bytes() for f in files)
    body = struct.pack("<I", len(head)) + head + data
    # Written only when changed, so the program's link is not redone for nothing.
    if not out.exists() or out.read_bytes() != body:
        out.write_bytes(body)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: pack_data.py ASSETS OUT_DIR")
    assets, out = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    title = title_files(assets)
    everything = [f.resolve() for d in ("scenes", "sound") for f in (assets / d).rglob("*")
                  if f.is_file() and f.suffix in (".json", ".sfx", ".score")]
    packs = {"ninerooms-title.data": title, "ninerooms-game.data": [f for f in everything if f not in set(title)]}
    named = set()
    for f in title:
        if f.suffix == ".json":
            strings(json.loads(f.read_text(encoding="utf-8")), named)
    for language in sorted(p for p in (assets / "texts").iterdir() if p.is_dir()):
        # A text file holding a key the title's files name goes with the title.
        texts = sorted(language.glob("*.json"))
        first = [f for f in texts if f.name in TITLE_TEXTS or named & set(json.loads(f.read_text(encoding="utf-8")))]
        packs[f"ninerooms-title-{language.name}.data"] = first
        packs[f"ninerooms-texts-{language.name}.data"] = [f for f in texts if f not in first]
    for name, files in packs.items():
        write_pack(out / name, assets, files)
    for old in out.glob("ninerooms-*.data"):  # a language since removed
        if old.name not in packs:
            old.unlink()


if __name__ == "__main__":
    main()
