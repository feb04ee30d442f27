// The cell grids' small markup, as the frames write it: B, FONT with face, size (points) and color (a
// class-library colour name such as "clBlue" or an HTML colour), SUB, SUP, P with align, BR. Translated
// to Qt rich text by one pure function.
#pragma once

#include <QString>

namespace platform {

// Translates grid markup to Qt rich text:
//   <B>                 -> <b>
//   <FONT face="F" size="N" color="C">  -> <span style="font-family:'F'; font-size:Ppx; color:#rrggbb;">
//                          (only the declarations given; <span> without any; P: N points at 96 dots
//                          per inch in pixels, designed_pixels)
//   <SUB> <SUP>         -> <sub> <sup>
//   <P align="A">       -> <p align="a">
//   <BR>                -> <br/>
// with each closing tag likewise. Inside a FONT of face "Symbol" (a font this machine lacks) the face is
// left out and the letters become what the Symbol font shows there: "r" rho, "D" Delta, "S" Sigma,
// "W" Omega, U+00D6 the root sign. Tags and attribute names are case-insensitive, attributes may be
// quoted or not; unknown tags are dropped, a "<" that starts no tag and "&" are escaped, a closing tag
// without its opening one is dropped, and tags still open at the end are closed in order.
QString grid_markup_to_rich_text(const QString& markup);

}  // namespace platform
