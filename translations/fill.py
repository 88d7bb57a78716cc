#!/usr/bin/env python3
"""Fills the German and French catalogues from translations/texts/*.json.

Each JSON file maps an English source text, exactly as it stands in the code,
to its translations: {"Send SMS": {"de": "SMS senden", "fr": "Envoyer le SMS"}}.
Only messages without a finished translation are filled.

  fill.py            fill every catalogue (pagora_*.ts, addin_*.ts) in place
  fill.py --check    list messages without a translation; exit 1 if any
  fill.py --check FILE.ts ...   the same for other catalogue files
"""
import glob
import json
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))


def load_texts():
    texts = {}
    for path in sorted(glob.glob(os.path.join(HERE, "texts", "*.json"))):
        with open(path, encoding="utf-8") as f:
            texts.update(json.load(f))
    return texts


def text_of(element):
    """The element's text; lupdate writes control characters as <byte value="xd"/>."""
    if element is None:
        return None
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def set_text(element, text):
    """Writes text, with control characters other than LF as <byte> elements."""
    for child in list(element):
        element.remove(child)
    element.text = ""
    last = None
    for ch in text:
        if ord(ch) < 0x20 and ch not in "\n\t":
            last = ET.SubElement(element, "byte", value="x%x" % ord(ch))
            last.tail = ""
        elif last is None:
            element.text += ch
        else:
            last.tail += ch


def unfinished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return True
    forms = translation.findall("numerusform")
    if forms:  # plural forms: every one of them filled
        return any(not (text_of(form) or "").strip() for form in forms)
    return not (text_of(translation) or "").strip()


def check(files):
    missing = 0
    for path in files:
        tree = ET.parse(path)
        for message in tree.iter("message"):
            if unfinished(message):
                missing += 1
                print(f"{os.path.basename(path)}: no translation for {text_of(message.find('source'))!r}")
    return 1 if missing else 0


CATALOGUES = ("pagora", "addin")


def fill():
    texts = load_texts()
    for catalogue, lang in ((c, l) for c in CATALOGUES for l in ("de", "fr")):
        path = os.path.join(HERE, f"{catalogue}_{lang}.ts")
        tree = ET.parse(path)
        for message in tree.iter("message"):
            if not unfinished(message):
                continue
            entry = texts.get(text_of(message.find("source")))
            if not entry or lang not in entry:
                continue
            translation = message.find("translation")
            set_text(translation, entry[lang])
            translation.attrib.pop("type", None)
        with open(path, "wb") as f:
            f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            tree.write(f, encoding="utf-8", xml_declaration=False)
            f.write(b"\n")


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--check":
        files = sys.argv[2:] or [os.path.join(HERE, f"{c}_{l}.ts") for c in CATALOGUES for l in ("de", "fr")]
        sys.exit(check(files))
    fill()
