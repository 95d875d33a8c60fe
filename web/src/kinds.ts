// The names each frame kind finds its groups and boxes by, its file
// extension and the order of its radio lines in a project file: the same
// table as the desktop's (used where the forms do not carry them).

export interface KindInfo {
  extension: string;
  caption: string;
  settingGroup: string | null;
  tickAllGroup: string;
  caseCheckBoxes: string[];
  radioLines: Array<"Setting" | "TickAll">;
  saveCaption: string;
}

export const KINDS: KindInfo[] = [
  {
    extension: "mrm",
    caption: "門　形",
    settingGroup: "RadioGroup1",
    tickAllGroup: "RadioGroup2",
    caseCheckBoxes: ["CheckBox1", "CheckBox2", "CheckBox4", "CheckBox3", "CheckBox5", "CheckBox6"],
    radioLines: ["Setting", "TickAll"],
    saveCaption: "門形ラーメン",
  },
  {
    extension: "yrm",
    caption: "山　形",
    settingGroup: "RadioGroup5",
    tickAllGroup: "RadioGroup3",
    caseCheckBoxes: ["CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12"],
    radioLines: ["TickAll", "Setting"],
    saveCaption: "山形ラーメン",
  },
  {
    extension: "arm",
    caption: "アーチ形",
    settingGroup: null,
    tickAllGroup: "RadioGroup4",
    caseCheckBoxes: ["CheckBox13", "CheckBox14", "CheckBox15", "CheckBox16", "CheckBox17", "CheckBox18"],
    radioLines: ["TickAll"],
    saveCaption: "アーチ形ラーメン",
  },
  {
    extension: "irm",
    caption: "異形門形",
    settingGroup: null,
    tickAllGroup: "RadioGroup6",
    caseCheckBoxes: ["CheckBox19", "CheckBox20", "CheckBox21", "CheckBox22", "CheckBox23", "CheckBox24"],
    radioLines: ["TickAll"],
    saveCaption: "異形門形ラーメン",
  },
  {
    extension: "grm",
    caption: "下屋式",
    settingGroup: "RadioGroup7",
    tickAllGroup: "RadioGroup8",
    caseCheckBoxes: ["CheckBox25", "CheckBox26", "CheckBox27", "CheckBox28", "CheckBox29", "CheckBox30"],
    radioLines: ["Setting", "TickAll"],
    saveCaption: "下屋式ラーメン",
  },
];

// The kind a file name belongs to by its extension (without regard to
// case), or -1.
export function kindOfName(name: string): number {
  const m = /\.([A-Za-z]{3})$/.exec(name);
  if (!m) return -1;
  const ext = m[1].toLowerCase();
  return KINDS.findIndex((k) => k.extension === ext);
}

// The name typed for Save As with the kind's extension added unless it
// already ends in it.
export function withExtension(kind: number, name: string): string {
  const ext = "." + KINDS[kind].extension;
  const base = name.replace(/^.*[\\/]/, "");
  if (!(base.length > ext.length && name.toLowerCase().endsWith(ext))) return name + ext;
  return name;
}
