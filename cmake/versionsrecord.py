#!/usr/bin/env python3
"""Gives the uninstaller that makensis writes out a version record of its own.

makensis builds the uninstaller from the installer's own exe stub, resources and all, so it
carries the installer's version record; NSIS has no command for the uninstaller's. Run as its
!uninstfinalize step: the record is taken from a stub makensis built with the uninstaller's
VIAddVersionKey lines, so that NSIS still writes every byte of it, and put where the old one
lies in the uninstaller.

Usage: versionsrecord.py <uninstaller.exe> <stub.exe with the uninstaller's record>
"""
import struct
import sys
import zlib

import pefile

# The first header of NSIS's data, after the exe stub at a multiple of 512 bytes: flags,
# 0xDEADBEEF, "NullsoftInst", the header's length, the length of all that follows.
NSIS_SIGNATUR = struct.pack("<I", 0xDEADBEEF) + b"NullsoftInst"
NSIS_OHNE_CRC = 4


def versionsdaten(pe):
    """The resource data entry of the version record (its RVA and size)."""
    for typ in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if typ.id == pefile.RESOURCE_TYPE["RT_VERSION"]:
            return typ.directory.entries[0].directory.entries[0].data.struct
    sys.exit("versionsrecord: no version record in the file")


def main():
    ziel, quelle = sys.argv[1], sys.argv[2]
    vorlage = pefile.PE(quelle)
    neu_eintrag = versionsdaten(vorlage)
    neu = vorlage.get_data(neu_eintrag.OffsetToData, neu_eintrag.Size)

    pe = pefile.PE(ziel)
    eintrag = versionsdaten(pe)
    # The record is written where the old one lies: the resource section keeps its layout.
    # The uninstaller's texts (Uninstall.exe, …) are shorter than the installer's; should they
    # ever be longer, this says so rather than write over the resource after it.
    if len(neu) > eintrag.Size:
        sys.exit(f"versionsrecord: the new record ({len(neu)} bytes) does not fit the old one "
                 f"({eintrag.Size} bytes)")
    stelle = pe.get_offset_from_rva(eintrag.OffsetToData)
    groesse_stelle = eintrag.get_field_absolute_offset("Size")
    alt_pruefsumme = pe.OPTIONAL_HEADER.CheckSum
    pe.close()
    vorlage.close()

    with open(ziel, "rb") as f:
        daten = bytearray(f.read())
    daten[stelle:stelle + eintrag.Size] = neu + bytes(eintrag.Size - len(neu))
    struct.pack_into("<I", daten, groesse_stelle, len(neu))

    # The uninstaller checks its integrity with a CRC32 from byte 512 of its stub up to the
    # CRC at the end of NSIS's data; the stub has changed, so the CRC is made anew. It is
    # first checked against the file as makensis wrote it, so that a different layout fails
    # here instead of in the user's hands.
    kopf = next((p for p in range(512, len(daten), 512)
                 if daten[p + 4:p + 20] == NSIS_SIGNATUR), None)
    if kopf is None:
        sys.exit("versionsrecord: no NSIS data in the file")
    flags = struct.unpack_from("<I", daten, kopf)[0]
    laenge = struct.unpack_from("<I", daten, kopf + 24)[0]
    if not flags & NSIS_OHNE_CRC:
        crc_stelle = kopf + laenge - 4
        with open(ziel, "rb") as f:
            alt = f.read()
        if zlib.crc32(alt[512:crc_stelle]) != struct.unpack_from("<I", alt, crc_stelle)[0]:
            sys.exit("versionsrecord: the uninstaller's CRC is not where it was expected")
        struct.pack_into("<I", daten, crc_stelle, zlib.crc32(daten[512:crc_stelle]))

    with open(ziel, "wb") as f:
        f.write(daten)
    if alt_pruefsumme:
        pe = pefile.PE(ziel)
        pe.OPTIONAL_HEADER.CheckSum = pe.generate_checksum()
        pe.write(ziel)


if __name__ == "__main__":
    main()
