// Which coder a picture file's name asks for.
#pragma once

enum class ImageCoder { None, Jpeg, Png, Tga, Tiff, Wbmp, Bmp, Pcx, Psd, Wmf, Emf };

// By the last three letters of the name, without regard to case; a name
// ending in WBMP is a wireless bitmap (not a BMP), one ending in QTX (a host
// texture) a BMP. A name of four characters or fewer, or null, matches nothing.
ImageCoder ChooseImageCoder(const char* name);
