#!/usr/bin/env python3
"""Reads the reports of `kalvero-cli periods` back with standard readers.

Usage: check_period_reports.py PATH-TO-KALVERO-CLI

The calendar file goes through the icalendar package, the tables through the csv and json
modules. Expected values are worked out here independently: sign order, angles from Fortune,
the event count from the worked example's row counts.
"""

import csv
import datetime
import io
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from zoneinfo import ZoneInfo

import icalendar

CLI = None
BIRTH = ["--date", "2016-2-24", "--time", "7:33:46 AM"]
SIGNS = ["Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
         "Sagittarius", "Capricorn", "Aquarius", "Pisces"]
SHORT = ["Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sa", "Cp", "Aq", "Pi"]
# Rows of the general list per general period of the worked example (general row included).
ROWS_PER_GENERAL = [11, 6, 14, 17, 13, 15, 6, 10, 8, 19, 21, 10]
PEAKS = {10: "major", 1: "moderate", 7: "moderate", 4: "minor"}


def run(*args):
    result = subprocess.run([CLI, "periods", *BIRTH, *args], capture_output=True, check=False)
    if result.returncode != 0:
        raise AssertionError(f"exit {result.returncode}: {result.stderr.decode()}")
    return result.stdout


def written(*args):
    """Runs the tool with --output into a temporary folder and returns the file's bytes."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "report"
        out = run(*args, "--output", str(path))
        assert out == b"", out
        return path.read_bytes()


def angle(sign_index, fortune_index):
    return (sign_index - fortune_index) % 12 + 1


class CalendarFile(unittest.TestCase):
    def setUp(self):
        self.raw = written("--format", "ics", "--name", "Zoë Smith, Jr.; \\ the 2nd",
                           "--fortune-sign", "Gemini")
        self.calendar = icalendar.Calendar.from_ical(self.raw)
        self.events = list(self.calendar.walk("VEVENT"))

    def test_lines_end_in_crlf_and_fold_at_75_octets(self):
        self.assertTrue(self.raw.endswith(b"\r\n"))
        for line in self.raw.split(b"\r\n")[:-1]:
            self.assertNotIn(b"\n", line)
            self.assertLessEqual(len(line), 75, line)
            line.decode("utf-8")  # no character split across a fold

    def test_the_name_comes_back_unescaped(self):
        self.assertEqual(str(self.calendar["X-WR-CALNAME"]),
                         "Periods of Zoë Smith, Jr.; \\ the 2nd")

    def test_one_all_day_event_per_period_start_of_levels_1_and_2(self):
        # Each general period, its first sub-period and the sub-periods listed under it.
        self.assertEqual(len(self.events), 12 + sum(ROWS_PER_GENERAL))
        for event in self.events:
            start = event.decoded("DTSTART")
            end = event.decoded("DTEND")
            self.assertIs(type(start), datetime.date)
            self.assertEqual(end - start, datetime.timedelta(days=1))
        self.assertEqual(len({str(event["UID"]) for event in self.events}), len(self.events))

    def test_summaries_name_the_period_and_its_parent(self):
        by_summary = {}
        for event in self.events:
            by_summary.setdefault(str(event["SUMMARY"]), []).append(event.decoded("DTSTART"))
        self.assertEqual(by_summary["Aries L1 begins"], [datetime.date(2016, 2, 24)])
        self.assertIn(datetime.date(2030, 1, 11), by_summary["Aquarius L2 begins (Aries L1)"])
        self.assertIn(datetime.date(2056, 2, 24),
                      by_summary["Sagittarius L2 begins (Gemini L1)"])
        self.assertEqual(by_summary["Taurus L1 begins"], [datetime.date(2030, 12, 7)])

    def test_descriptions_give_the_peak_from_fortune_and_the_rules(self):
        for event in self.events:
            summary = str(event["SUMMARY"])
            description = str(event["DESCRIPTION"])
            sign = SIGNS.index(summary.split(" ")[0])
            expected = angle(sign, SIGNS.index("Gemini"))
            self.assertIn(f"Angle from Fortune: {expected}", description)
            if expected in PEAKS:
                self.assertIn(f"({PEAKS[expected]} peak)", description)
            self.assertIn("Rules: 360-day year", description)

    def test_uids_are_stable_across_exports(self):
        again = icalendar.Calendar.from_ical(written("--format", "ics", "--count", "13",
                                                     "--name", "Zoë Smith, Jr.; \\ the 2nd"))
        later = {str(event["UID"]) for event in again.walk("VEVENT")}
        self.assertTrue({str(event["UID"]) for event in self.events} <= later)

    def test_all_levels_add_level_3_and_4_events_within_the_span(self):
        calendar = icalendar.Calendar.from_ical(
            written("--format", "ics", "--count", "1", "--levels", "1-4",
                    "--from", "2016-2-24", "--to", "2030-12-8"))
        levels = {}
        for event in calendar.walk("VEVENT"):
            level = str(event["SUMMARY"]).split(" ")[1]
            levels[level] = levels.get(level, 0) + 1
        self.assertEqual(levels["L1"], 1)
        self.assertEqual(levels["L2"], 11)
        self.assertGreater(levels["L3"], 11)
        self.assertGreater(levels["L4"], levels["L3"])


class Tables(unittest.TestCase):
    def test_csv_rows_carry_angle_peak_and_loosing(self):
        rows = list(csv.DictReader(io.StringIO(written("--format", "csv",
                                                       "--fortune-sign", "Pi").decode())))
        self.assertEqual(len(rows), sum(ROWS_PER_GENERAL))
        self.assertEqual(list(rows[0].keys()),
                         ["level", "sign", "date", "time", "julian_day", "angle", "peak",
                          "loosing", "end_date", "end_time", "julian_day_local",
                          "julian_day_ut", "name", "birth_date", "birth_time", "birth_place",
                          "birth_latitude", "birth_longitude", "birth_zone",
                          "birth_utc_offset", "start_sign", "start_from"])
        for row in rows:
            expected = angle(SHORT.index(row["sign"]), 11)
            self.assertEqual(int(row["angle"]), expected)
            self.assertEqual(row["peak"], PEAKS.get(expected, ""))
            self.assertIn(row["loosing"], ("true", "false"))
        self.assertEqual(sum(row["loosing"] == "true" for row in rows), 6)

    def test_json_parses_with_the_same_periods(self):
        data = json.loads(written("--format", "json", "--levels", "1-4", "--count", "1"))
        periods = data["periods"]
        self.assertEqual(periods[0]["level"], 1)
        self.assertEqual({p["level"] for p in periods}, {1, 2, 3, 4})
        for period in periods:
            self.assertEqual(period["angle"], angle(SHORT.index(period["sign"]), 0))
            self.assertEqual(period["peak"], PEAKS.get(period["angle"], ""))
            self.assertIsInstance(period["loosing"], bool)


# The birth place of the period notes' tests; the chart comes from `kalvero-cli chart`, and the
# notes are worked out here from its planets' signs by whole signs.
PLACE = ["--latitude", "40.7", "--longitude", "-73.83", "--zone", "America/New_York"]
DOMICILE_LORDS = ["Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury", "Venus", "Mars",
                  "Jupiter", "Saturn", "Saturn", "Jupiter"]
DATA_COLUMNS = 22  # the periods' own columns and the birth's, before the notes
ASPECT_BY_SIGNS_APART = ["conjunction", "aversion", "sextile", "square", "trine", "aversion",
                         "opposition"]


def whole_sign_aspect(a, b):
    apart = (a - b) % 12
    return ASPECT_BY_SIGNS_APART[min(apart, 12 - apart)]


class PeriodNotes(unittest.TestCase):
    def setUp(self):
        chart = subprocess.run([CLI, "chart", "--date", "2016-2-24", "--time", "07:33:46",
                                *PLACE, "--format", "json"], capture_output=True, check=True)
        self.chart = json.loads(chart.stdout)
        self.planets = {p["name"]: p for p in self.chart["planets"]}
        self.sign_of = {name: SIGNS.index(p["sign"]) for name, p in self.planets.items()}
        self.rising = SIGNS.index(self.chart["houses"][0]["sign"])
        self.fortune = SIGNS.index(self.chart["fortune_sign"])
        day = self.chart["sect"] == "day"
        self.benefic, self.malefic = ("Jupiter", "Saturn") if day else ("Venus", "Mars")

    def expected(self, sign):
        by_aspect = {}
        for name, planet_sign in self.sign_of.items():
            by_aspect.setdefault(whole_sign_aspect(planet_sign, sign), []).append(name)
        ruler = DOMICILE_LORDS[sign]
        ruler_sign = self.sign_of[ruler]
        return {
            "in_sign": by_aspect.get("conjunction", []),
            "square": by_aspect.get("square", []),
            "opposite": by_aspect.get("opposition", []),
            "other_aspects": [{"planet": name, "aspect": whole_sign_aspect(s, sign)}
                              for name, s in self.sign_of.items()
                              if whole_sign_aspect(s, sign) in ("sextile", "trine")],
            "ruler": {"planet": ruler, "sign": SIGNS[ruler_sign],
                      "house": (ruler_sign - self.rising) % 12 + 1,
                      "from_fortune": (ruler_sign - self.fortune) % 12 + 1,
                      "dignities": self.planets[ruler]["dignities"],
                      "of_sect": self.planets[ruler]["of_sect"],
                      "aspect": whole_sign_aspect(ruler_sign, sign)},
            "benefic_of_sect": self.sect_planet(self.benefic, sign),
            "malefic_of_sect": self.sect_planet(self.malefic, sign),
        }

    def sect_planet(self, name, sign):
        aspect = whole_sign_aspect(self.sign_of[name], sign)
        return {"planet": name, "aspect": aspect, "present": aspect != "aversion"}

    def test_the_chart_lists_seven_planets_and_twelve_houses(self):
        self.assertEqual(list(self.planets), ["Sun", "Moon", "Mercury", "Venus", "Mars",
                                              "Jupiter", "Saturn"])
        self.assertEqual([h["sign"] for h in self.chart["houses"]],
                         [SIGNS[(self.rising + i) % 12] for i in range(12)])

    def test_json_notes_of_every_level_follow_the_chart(self):
        data = json.loads(run("--lot", "fortune", *PLACE, "--format", "json", "--levels",
                              "1-4", "--count", "2"))
        self.assertEqual({p["level"] for p in data["periods"]}, {1, 2, 3, 4})
        for period in data["periods"]:
            self.assertEqual(period["notes"], self.expected(SHORT.index(period["sign"])))

    def test_csv_notes_columns_follow_the_chart(self):
        rows = list(csv.DictReader(io.StringIO(
            run("--lot", "fortune", *PLACE, "--format", "csv").decode())))
        self.assertEqual(list(rows[0].keys())[DATA_COLUMNS:], [
            "in_sign", "square", "opposite", "other_aspects", "ruler", "ruler_sign",
            "ruler_house", "ruler_from_fortune", "ruler_dignities", "ruler_of_sect",
            "sect_benefic", "sect_malefic"])
        for row in rows:
            notes = self.expected(SHORT.index(row["sign"]))
            self.assertEqual(row["in_sign"], ";".join(notes["in_sign"]))
            self.assertEqual(row["square"], ";".join(notes["square"]))
            self.assertEqual(row["opposite"], ";".join(notes["opposite"]))
            self.assertEqual(row["other_aspects"], ";".join(
                f"{a['planet']} {a['aspect']}" for a in notes["other_aspects"]))
            self.assertEqual(row["ruler"], notes["ruler"]["planet"])
            self.assertEqual(row["ruler_sign"], notes["ruler"]["sign"])
            self.assertEqual(int(row["ruler_house"]), notes["ruler"]["house"])
            self.assertEqual(int(row["ruler_from_fortune"]), notes["ruler"]["from_fortune"])
            self.assertEqual(row["ruler_dignities"], ";".join(notes["ruler"]["dignities"]))
            self.assertEqual(row["sect_benefic"], notes["benefic_of_sect"]["aspect"])
            self.assertEqual(row["sect_malefic"], notes["malefic_of_sect"]["aspect"])

    def test_no_notes_without_a_chart(self):
        rows = list(csv.DictReader(io.StringIO(run("--format", "csv").decode())))
        self.assertEqual(len(rows[0]), DATA_COLUMNS)
        data = json.loads(run("--format", "json"))
        self.assertNotIn("notes", data["periods"][0])
class DataOnTheBirthsClock(unittest.TestCase):
    """New York, 14 June 1946, 10:54 local time: the zone's offset comes from zoneinfo."""

    def setUp(self):
        result = subprocess.run(
            [CLI, "periods", "--date", "1946-6-14", "--time", "10:54", "--latitude", "40.7",
             "--longitude", "-73.83", "--zone", "America/New_York", "--lot", "fortune",
             "--count", "2", "--name", "Client, \"NY\"", "--style", "european",
             "--format", "csv"], capture_output=True, check=True)
        self.rows = list(csv.DictReader(io.StringIO(result.stdout.decode())))

    @staticmethod
    def julian_day(moment):
        """Julian day of a naive UTC datetime (JD 2440587.5 is 1970-01-01 00:00 UTC)."""
        epoch = datetime.datetime(1970, 1, 1)
        return 2440587.5 + (moment - epoch) / datetime.timedelta(days=1)

    def test_dates_are_iso_and_times_24_hour_whatever_the_style(self):
        for row in self.rows:
            start = datetime.datetime.fromisoformat(f"{row['date']}T{row['time']}")
            end = datetime.datetime.fromisoformat(f"{row['end_date']}T{row['end_time']}")
            self.assertLess(start, end)
        self.assertEqual(self.rows[0]["date"], "1946-06-14")
        self.assertEqual(self.rows[0]["time"], "10:54:00")

    def test_universal_julian_day_follows_the_zones_offset(self):
        birth = datetime.datetime(1946, 6, 14, 10, 54, tzinfo=ZoneInfo("America/New_York"))
        birth_offset = birth.utcoffset()
        self.assertEqual(birth_offset, datetime.timedelta(hours=-4))  # daylight time
        # The listing keeps the birth's clock: every period is read with the birth's offset.
        for row in self.rows:
            local = datetime.datetime.fromisoformat(f"{row['date']}T{row['time']}")
            self.assertAlmostEqual(float(row["julian_day_ut"]),
                                   self.julian_day(local - birth_offset), delta=1e-7)
            self.assertAlmostEqual(float(row["julian_day_local"]), self.julian_day(local),
                                   delta=1e-7)
            self.assertEqual(row["julian_day"], row["julian_day_local"])

    def test_every_row_names_the_birth(self):
        for row in self.rows:
            self.assertEqual(row["name"], 'Client, "NY"')
            self.assertEqual((row["birth_date"], row["birth_time"]), ("1946-06-14", "10:54:00"))
            self.assertEqual((row["birth_zone"], row["birth_utc_offset"]),
                             ("America/New_York", "-04:00"))
            self.assertEqual(row["start_from"], "fortune")


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main(verbosity=1)
