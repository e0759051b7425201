/*
 * Holds the per-language package table and maps a Windows LANGID to an installer language id. The
 * mapping scans a table of exact LANGID lists, and any LANGID not listed resolves to English.
 */
#include "foundation/languages.h"

#include <initializer_list>

namespace SetUp {

// Ids 19 and 20 take resources 521 and 520, in that order.
const LanguagePackage kLanguagePackages[kLanguageCount] = {
    {"package_en.xml", 373},  {"package_zh.xml", 374}, {"package_bg.xml", 503}, {"package_cs.xml", 504},
    {"package_da.xml", 505},  {"package_de.xml", 506}, {"package_es.xml", 507}, {"package_fi.xml", 508},
    {"package_fr.xml", 509},  {"package_hu.xml", 510}, {"package_it.xml", 511}, {"package_ja.xml", 512},
    {"package_ko.xml", 513},  {"package_nl.xml", 514}, {"package_pl.xml", 515}, {"package_pt.xml", 516},
    {"package_ru.xml", 517},  {"package_th.xml", 518}, {"package_tr.xml", 519}, {"package_vi.xml", 521},
    {"package_tzh.xml", 520}, {"package_ar.xml", 522}, {"package_he.xml", 523}, {"package_uk.xml", 524},
    {"package_sv.xml", 525},
};

namespace {

// One installer language id and every exact LANGID that selects it.
struct LangIdRow {
    int languageId;
    std::initializer_list<unsigned short> langIds;
};

// Id 0 (English) has no row and is reached only as the fallback. Rows are scanned in order, so a
// LANGID listed twice would go to the earlier row.
const LangIdRow kLangIds[] = {
    {1, {0x0804, 0x1004}},
    {2, {0x0402}},
    {3, {0x0405}},
    {4, {0x0406}},
    {5, {0x0407, 0x0807, 0x0C07, 0x1007, 0x1407}},
    {6, {0x040A, 0x080A, 0x0C0A, 0x100A, 0x140A, 0x180A, 0x1C0A, 0x200A, 0x240A, 0x280A,
         0x2C0A, 0x300A, 0x340A, 0x380A, 0x3C0A, 0x400A, 0x440A, 0x480A, 0x4C0A, 0x500A}},
    {7, {0x040B}},
    {8, {0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C}},
    {9, {0x040E}},
    {10, {0x0410, 0x0810}},
    {11, {0x0411}},
    {12, {0x0412, 0x0812}},
    {13, {0x0413, 0x0813}},
    {14, {0x0415}},
    {15, {0x0416, 0x0816}},
    {16, {0x0419}},
    {17, {0x041E}},
    {18, {0x041F}},
    {19, {0x042A}},
    {20, {0x0404, 0x0C04}},
    {21,
     {0x0401, 0x0801, 0x0C01, 0x1001, 0x1401, 0x1801, 0x1C01, 0x2001, 0x2401, 0x2801, 0x2C01, 0x3001, 0x3401, 0x3801,
      0x3C01, 0x4001}},
    {22, {0x040D}},
    {23, {0x0422}},
    {24, {0x041D, 0x081D}},
};

}  // namespace

// Compares the full 16-bit value, so a LANGID whose primary language appears in a row, but which
// is not itself listed, still falls back to English.
int languageIdForLangId(unsigned short langId) {
    for (const auto& row : kLangIds)
        for (unsigned short id : row.langIds)
            if (id == langId) return row.languageId;
    return kEnglish;
}

}  // namespace SetUp
