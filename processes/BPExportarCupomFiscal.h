#pragma once

#include "ArquivoDeExportacao.h"
#include "DALFaturamento.h"
#include "Enumeracoes.h"
#include "ProgressoDaExportacao.h"

#include <QString>
#include <cstdint>
#include <functional>

class Andamento;
class BOSistema;

namespace db {
class Recordset;
}

// The credit coupons billed to one receivable account, written into a
// folder as a fixed-width text (one line per vehicle, the account's total
// checked), or as an analytic (one line per item) or synthetic (one line per
// vehicle with its kilometres) spreadsheet file. The caller holds the
// connection open around Exportar.
class BPExportarCupomFiscal {
public:
    BPExportarCupomFiscal();
    ~BPExportarCupomFiscal();
    BPExportarCupomFiscal(const BPExportarCupomFiscal&) = delete;
    BPExportarCupomFiscal& operator=(const BPExportarCupomFiscal&) = delete;

    int32_t Cd_ContaAReceber = 0;
    // The folder that receives the file.
    QString Ds_Path;
    // The full name of the last export's file.
    QString Nm_ArqDestino;

    BOSistema* ObBOSistema() const { return m_sistema; }
    void setObBOSistema(BOSistema* sistema);

    // Raises 0x80040660 for a missing account, an empty path or one that is
    // no existing folder; the edition kind is not used.
    bool Validar(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido);
    // Shows the caller's window, then writes the layout's file; another
    // layout writes nothing. A declined overwrite raises "Erro durante
    // exportação". The file takes its name only once every line is written
    // (an older one stays until then): any failure before leaves the older
    // file, or none; the total check of the text layout comes after.
    bool Exportar(Andamento& ObAndamento, TipoArquivoExportacaoEnum No_TipoArquivoExportacao);

private:
    using Linha = std::function<QString(db::Recordset&)>;
    // The steps every layout shares: the name, the overwrite question, the
    // file, the query, the header when there are rows, one line per row.
    bool exportarLayout(const char* rotina, const QString& sufixo, const std::function<db::Recordset()>& consulta,
                        const QString& cabecalho, const Linha& linha, const std::function<void()>& depois);
    bool ExportarRegistroCF_Txt1();
    bool ExportarRegistroCF_Csv1();
    bool ExportarRegistroCF_Csv2();
    void escrever(const QString& linha);
    int32_t empresa() const;
    // Ds_Path with its last name in the letter case the disk holds it.
    QString pasta() const;

    // Rounded and kept from 0 to 255.
    void setPercentualAndamento(double valor);
    void encerrar();

    BOSistema* m_sistema = nullptr;
    DALFaturamento m_dal;
    ProgressoDaExportacao m_progresso;
    ArquivoDeExportacao m_arquivo;
};
