/*
 * Encodes a picture in memory with libjpeg, one scanline at a time, and returns the finished file
 * as bytes. The caller's row function is called from the top row down and fills one buffer that
 * serves again for the next row, so it must write every sample of its row. The options fix both
 * the layout of that row and the coding.
 */
#pragma once

#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// JPEG files written with libjpeg as cameras and editors write them:
// baseline or progressive (libjpeg's own script), 4:2:0 or 4:4:4, colour,
// grey or CMYK.
namespace jpeg_file {

enum class Colour { Rgb, Grey, Cmyk };

struct Options {
  bool progressive = false;
  bool fullChroma = false;  // 4:4:4 instead of 4:2:0
  Colour colour = Colour::Rgb;
  int quality = 90;
};

// `row(y, samples)` fills one row of samples: 3, 1 or 4 a pixel.
inline std::vector<std::uint8_t> file(int width, int height, const Options& options,
                                      const std::function<void(int, std::uint8_t*)>& row) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = options.colour == Colour::Rgb    ? 3
                           : options.colour == Colour::Grey ? 1
                                                            : 4;
  cinfo.in_color_space = options.colour == Colour::Rgb    ? JCS_RGB
                         : options.colour == Colour::Grey ? JCS_GRAYSCALE
                                                          : JCS_CMYK;
  // The defaults follow from in_color_space, so that must be set first; quality, sampling and scan
  // script alter the defaults and must come after.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, options.quality, TRUE);
  if (options.fullChroma) {
    for (int c = 0; c < cinfo.num_components; ++c)
      cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
  }
  if (options.progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(width) * cinfo.input_components);
  JSAMPROW rows[1] = {samples.data()};
  for (int y = 0; y < height; ++y) {
    row(y, samples.data());
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  // Finishing writes out the last data and settles out and size. The buffer came from malloc, as
  // out began as null, so it is freed by hand after the copy.
  jpeg_finish_compress(&cinfo);
  std::vector<std::uint8_t> bytes(out, out + size);
  jpeg_destroy_compress(&cinfo);
  std::free(out);
  return bytes;
}

}  // namespace jpeg_file
