#pragma once

#include "kit/storage/NodeInfo.h"

// What an application's file says about it, besides its type and icons.
class BAppFileInfo : public BNodeInfo {
public:
    using BNodeInfo::BNodeInfo;

    status_t GetSignature(char* signature) const
    {
        return kit::CopyMimeText(fNode->ReadAttrString(kSignatureAttribute).value_or(""), signature);
    }

    status_t SetSignature(const char* signature) { return fNode->WriteAttrString(kSignatureAttribute, signature); }

private:
    static constexpr const char* kSignatureAttribute = "BEOS:APP_SIG";
};
