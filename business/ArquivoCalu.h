#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

// One card of a CALU agreement-card file, its fields as the file holds them.
struct LinhaCalu {
    int32_t Cd_TipoCartao = 0;
    int32_t Cd_Cartao = 0;
    QString Nm_Pessoa;
    QString Cd_CnpjCpf;
    QString Cd_IEstRg;
};

// A CALU agreement-card file read line by line as bytes, one byte per
// character: a line ends at CR LF or at a lone CR, a lone LF belongs to the
// line, the last line needs no terminator. Each field is cut by its byte
// positions and then decoded as Windows-1252.
class ArquivoCalu {
public:
    // Opens the file for reading; the runtime's file error when it cannot.
    explicit ArquivoCalu(const QString& caminho);

    bool fim() const { return m_arquivo.atEnd(); }
    // The next line without its terminator.
    QByteArray proximaLinha();
    qint64 tamanho() const { return m_tamanho; }
    qint64 bytesLidos() const { return m_arquivo.pos(); }
    // The number of the last line read, from 1.
    int numeroDaLinha() const { return m_linha; }

    // The card of a line: type (position 1), number (2-6), holder (7-46),
    // CPF/CNPJ (161-178) and IE/RG (179-196), the texts without their outer
    // spaces. A line holding a NUL or a byte Windows-1252 leaves undefined is
    // refused with 0x80040660.
    static LinhaCalu campos(const QByteArray& linha);
    // A numeric field as the file's program reads it: blanks, tabs and line
    // feeds skipped, an optional sign and one decimal point, reading stops at
    // any other character, rounded to the nearest integer (halves to even);
    // 0 without a leading number.
    static int32_t numero(const QByteArray& campo);

private:
    QFile m_arquivo;
    qint64 m_tamanho = 0;
    int m_linha = 0;
};
