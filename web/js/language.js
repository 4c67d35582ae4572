// The language the page speaks: the one the user chose in the page (kept in localStorage), else
// the first of the browser's languages (navigator.languages) with a catalogue, stopping at
// English, which needs none. Only the catalogue of the language in use is loaded: from inside the
// one-file page, else from i18n/<lang>.json beside it (tools/catalogue_to_page.py writes them).
const kChosenKey = 'qtrv-language';

// The languages with a catalogue, as the page's build lists them ("de", "pt_BR", ...).
export function catalogueLanguages() {
  const list = document.getElementById('qtrvLanguages');
  return list ? JSON.parse(list.textContent) : [];
}

// The language for the browser's tags (`wanted`, "de-DE", "pt-BR"): the first that has a
// catalogue, by its whole tag or else by its language alone; English when English comes first or
// none has one.
export function languageFor(wanted, available) {
  for (const tag of wanted) {
    const parts = tag.toLowerCase().split(/[-_]/);
    if (parts[0] === 'en') {
      return 'en';
    }
    const whole = available.find((l) => l.toLowerCase() === parts.slice(0, 2).join('_'));
    const same = available.find((l) => l.toLowerCase().split('_')[0] === parts[0]);
    if (whole ?? same) {
      return whole ?? same;
    }
  }
  return 'en';
}

function chosenLanguage() {
  try {
    return localStorage.getItem(kChosenKey);
  } catch {
    return null; // storage refused: the browser's languages then
  }
}

export function rememberLanguage(language) {
  try {
    localStorage.setItem(kChosenKey, language);
  } catch { /* kept for this visit only */ }
}

// The language to speak now.
export function languageInUse(available) {
  const chosen = chosenLanguage();
  if (chosen === 'en' || available.includes(chosen)) {
    return chosen;
  }
  return languageFor(navigator.languages ?? [navigator.language ?? 'en'], available);
}

async function catalogueText(language) {
  const inside = document.getElementById(`qtrvCatalogue-${language}`);
  if (inside) {
    return inside.textContent;
  }
  const response = await fetch(`i18n/${language}.json`);
  if (!response.ok) {
    throw new Error(`i18n/${language}.json: ${response.status}`);
  }
  return response.text();
}

// The catalogue of `language` as text, fetched (or read from the page) at once: '' for English,
// null when it cannot be had. Started before the WebAssembly is ready, so the two load together.
export function catalogueFor(language) {
  return language === 'en' ? Promise.resolve('') : catalogueText(language).catch(() => null);
}

// Every text is said in `language` from now on (by the C++ code, `core`); English when its
// catalogue cannot be had. `catalogue`: catalogueFor(language), when already started.
// Resolves to the language in use.
export async function speak(core, language, catalogue = catalogueFor(language)) {
  const text = await catalogue;
  let speaking = text === null ? 'en' : language;
  if (!core.useCatalogue(speaking, text ?? '')) {
    speaking = 'en';
    core.useCatalogue(speaking, '');
  }
  document.documentElement.lang = speaking.replace('_', '-');
  return speaking;
}
