"""Settings are checked and copied; the remote defaults, one file a key, are put together into one more."""

import json

from job import ASSETS, BakeError, Job, error_at, relative

INT, STRING = 0, 1


def read_json(path):
    def without_repeats(members):
        names = [name for name, _ in members]
        for name in names:
            if names.count(name) > 1:
                raise BakeError(f'{relative(path)}: "{name}" is given twice')
        return dict(members)

    try:
        return json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=without_repeats)
    except json.JSONDecodeError as error:
        raise error_at(path, error.lineno, error.msg) from None


def checked_copy(path):
    read_json(path)
    return path.read_bytes()


def remote_default(value):
    """A whole number stays one, a text is taken as it is, and anything else is handed over as its JSON."""
    if type(value) is int:
        return {"Type": INT, "IntValue": value, "StringValue": ""}
    text = value if isinstance(value, str) else json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    return {"Type": STRING, "IntValue": 0, "StringValue": text}


def remote_defaults(paths):
    defaults = {path.stem: remote_default(read_json(path)) for path in paths}
    return json.dumps({"DefaultsDictionary": defaults}, ensure_ascii=False, indent=1)


def jobs():
    for path in sorted((ASSETS / "settings").rglob("*.json")):
        yield Job(str(path.relative_to(ASSETS)), checked_copy, [path])
    yield Job("settings/RemoteConfigSettings.json", remote_defaults, [sorted((ASSETS / "remote").glob("*.json"))])
