// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The pipe protocol between the program and vantorel-extract, the helper process that reads
// PDF documents, so that a library crashing or hanging on a hostile file takes only the helper
// down. Both ends run on the same machine, so numbers go in its own byte order.
//
// The program sends a document: its length (uint64_t) and its bytes. The helper answers with
// frames, each a length (uint32_t) and as many bytes of UTF-8 text, the text of the pages in
// their order, a line feed after each page; then one frame that ends the answer: DocumentRead
// when every page was read, DocumentUnreadable when the document could not be read (damaged,
// encrypted), whatever text came before. The helper then waits for the next document; it ends
// when its input ends.
namespace extract_protocol {

inline constexpr uint32_t DocumentRead = 0;
inline constexpr uint32_t DocumentUnreadable = 0xFFFFFFFFu;
// The longest frame of text.
inline constexpr uint32_t MostFrameBytes = 1u << 20;
// The largest document sent to the helper; a larger one is judged by its bytes.
inline constexpr uint64_t MostDocumentBytes = uint64_t(256) << 20;

} // namespace extract_protocol
