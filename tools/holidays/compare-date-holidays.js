// Helper of compare-date-holidays.sh: reads our catalogue (INDEX, CODE, NAME) and holidays (the CLI's
// tsv) and compares them per country and year with the "public" holidays of date-holidays.
'use strict';
const fs = require('fs');

// date-chinese loads the earth's series through the data module's CommonJS face, which carries them
// under "default" in the astronomia release it pulls in; lay them on the module itself.
const earth = require('astronomia/data/vsop87Bearth');
if (earth.default && !earth.L) Object.assign(earth, earth.default);
const Holidays = require('date-holidays');

const [catalogueFile, oursFile, firstArg, lastArg, nationsArg] = process.argv.slice(2);
const first = Number(firstArg);
const last = Number(lastArg);
const nations = nationsArg.split(',').map((code) => code.toUpperCase());
// Our codes that differ from the package's (ISO 3166) ones.
const theirCode = { AN: 'NL' };

const codeOfIndex = new Map();
for (const line of fs.readFileSync(catalogueFile, 'utf8').split('\n')) {
  const [index, code] = line.split('\t');
  if (code) codeOfIndex.set(index, code.toUpperCase());
}

// Our rows: "CODE|YEAR" -> Map(day -> [title, ...]); DATE and ACTUAL both count.
const ours = new Map();
for (const line of fs.readFileSync(oursFile, 'utf8').split('\n')) {
  if (!line) continue;
  const [index, , title, date, actual] = line.split('\t');
  for (const day of new Set([date, actual])) {
    if (!day || day === '-') continue;
    const key = `${codeOfIndex.get(index)}|${day.slice(0, 4)}`;
    if (!ours.has(key)) ours.set(key, new Map());
    const days = ours.get(key);
    if (!days.has(day)) days.set(day, []);
    days.get(day).push(title);
  }
}

// Each day a public holiday covers (an entry of several days gives each of them), local dates. An entry
// may start hours before its day ("2024-04-10 00:00:00 -0600": at 18:00 the evening before); its length
// counts from its day's midnight, a half day left over or an hour of a clock change is no day of its own.
function theirDays(code, year) {
  const hd = new Holidays(code, { languages: ['en'], types: ['public'] });
  const days = new Map();
  for (const h of hd.getHolidays(year) || []) {
    if (h.type !== 'public') continue;
    const early = /([+-])(\d\d)(\d\d)$/.exec(h.date);
    const before = early ? (early[1] === '-' ? 1 : -1) * (Number(early[2]) + Number(early[3]) / 60) : 0;
    const hours = (h.end - h.start) / 36e5 - before;
    const count = Math.max(1, Math.round(hours / 24 - 0.01));
    for (let i = 0; i < count; ++i) {
      const d = new Date(`${h.date.slice(0, 10)}T00:00:00Z`);
      d.setUTCDate(d.getUTCDate() + i);
      const day = d.toISOString().slice(0, 10);
      if (day.startsWith(String(year)) && !days.has(day)) days.set(day, h.name);
    }
  }
  return days;
}

const known = new Holidays().getCountries();
let total = 0;
let matched = 0;
for (const code of nations) {
  const dh = theirCode[code] || code;
  if (!known[dh]) {
    console.log(`${code}: not in date-holidays`);
    continue;
  }
  let countryTotal = 0;
  let countryMatched = 0;
  const lines = [];
  for (let year = first; year <= last; ++year) {
    const theirs = theirDays(dh, year);
    const mine = ours.get(`${code}|${year}`) || new Map();
    for (const [day, name] of [...theirs].sort()) {
      ++countryTotal;
      if (mine.has(day)) ++countryMatched;
      else lines.push(`  - ${day}  ${name}`);
    }
    for (const [day, titles] of [...mine].sort()) {
      if (!theirs.has(day)) lines.push(`  + ${day}  ${titles.join(' / ')}`);
    }
  }
  total += countryTotal;
  matched += countryMatched;
  const share = countryTotal ? ((100 * countryMatched) / countryTotal).toFixed(1) : '-';
  console.log(`${code} (${dh}) ${first}-${last}: ${countryMatched}/${countryTotal} matched (${share} %)`);
  for (const line of lines) console.log(line);
}
const share = total ? ((100 * matched) / total).toFixed(1) : '0.0';
console.log(`summary ${first}-${last}: ${matched} of ${total} public-holiday days of date-holidays matched (${share} %)`);
