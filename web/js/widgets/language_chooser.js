// The chooser of the page's language: English and each language with a catalogue, each named in
// its own words ("Deutsch", "Polski") by the browser, so no name needs translating.

function ownName(language) {
  const tag = language.replace('_', '-');
  try {
    const name = new Intl.DisplayNames([tag], { type: 'language' }).of(tag);
    return name.charAt(0).toLocaleUpperCase(tag) + name.slice(1);
  } catch {
    return tag;
  }
}

export class LanguageChooser {
  // `select`: the chooser's element; `chosen(language)` runs when the user picks one.
  constructor(select, languages, chosen) {
    this.select = select;
    select.replaceChildren(...['en', ...languages].map((language) => {
      const option = document.createElement('option');
      option.value = language;
      option.textContent = ownName(language);
      option.lang = language.replace('_', '-');
      return option;
    }));
    select.addEventListener('change', () => chosen(select.value));
  }

  show(language) {
    this.select.value = language;
  }
}
