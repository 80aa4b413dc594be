#include "VoiceConverter.h"

#include "AmrWavConversion.h"

int VoiceConverter::ConvertWavToAmr(const std::string& wavPath, const std::string& amrSavePath) {
  return EncodeWAVEFileToAMRFile(wavPath, amrSavePath, 1, 16).frames > 0 ? 1 : 0;
}

int VoiceConverter::ConvertAmrToWav(const std::string& amrPath, const std::string& wavSavePath) {
  return DecodeAMRFileToWAVEFile(amrPath, wavSavePath).frames > 0 ? 1 : 0;
}
