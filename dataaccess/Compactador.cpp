#include "Compactador.h"

#include <QFile>
#include <QFileInfo>
#include <zip.h>

namespace Compactador {

void CompactarArquivo(const QString& arquivoZip, const QString& arquivo)
{
    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(arquivoZip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!zip)
        return;
    zip_source_t* fonte = zip_source_file(zip, QFile::encodeName(arquivo).constData(), 0, -1);
    const QByteArray nome = QFileInfo(arquivo).fileName().toUtf8();
    const zip_int64_t indice = fonte ? zip_file_add(zip, nome.constData(), fonte, ZIP_FL_ENC_GUESS) : -1;
    if (indice < 0) {
        if (fonte)
            zip_source_free(fonte);
        zip_discard(zip);
        return;
    }
    // The archive is only written here, to a temporary name renamed at the end.
    if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 2) != 0
        || zip_close(zip) != 0)
        zip_discard(zip);
}

}  // namespace Compactador
