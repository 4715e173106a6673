#pragma once

#include "BOSistema.h"
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "ImpressoraFiscal.h"
#include "RegistroECF.h"
#include "RelogioFalso.h"
#include "SimuladorECF.h"
#include "VOECF.h"
#include "VariavelDeAmbiente.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace teste {

// One row of the emitted-document log as a driver wrote it.
struct DocumentoRegistrado {
    QDateTime Dt_Emissao;
    int32_t No_COO = 0;
    int32_t No_ContadorGNF = 0;
    int32_t No_ContadorGRG = 0;
    int32_t No_ContadorCDC = 0;
    TipoDocumentoEcfEnum No_TipoDocumento = IndefinidoEnum;
    QDateTime Dt_Inicio;
    QDateTime Dt_Fim;
    bool Ic_Sangria = false;
    bool Ic_Suprimento = false;
    Currency Vl_Documento;
};

// A printer record that keeps its log in memory and reads the printer number
// it is given.
class RegistroECFEmMemoria : public RegistroECF {
public:
    void setObBOSistema(BOSistema* sistema) override { m_sistema = sistema; }
    BOSistema* ObBOSistema() const override { return m_sistema; }
    VOECF& ObVO() override { return m_vo; }
    VOECF& Consultar(bool) override
    {
        ++consultas;
        return m_vo;
    }
    void IncluirLogDocumentoEmitidoECF(const QDateTime& Dt_Emissao, int32_t No_COO, int32_t No_ContadorGNF,
                                       int32_t No_ContadorGRG, int32_t No_ContadorCDC,
                                       TipoDocumentoEcfEnum No_TipoDocumento, const QDateTime& Dt_Inicio,
                                       const QDateTime& Dt_Fim, bool Ic_Sangria, bool Ic_Suprimento,
                                       const Currency& Vl_Documento) override
    {
        log.push_back({Dt_Emissao, No_COO, No_ContadorGNF, No_ContadorGRG, No_ContadorCDC, No_TipoDocumento,
                       Dt_Inicio, Dt_Fim, Ic_Sangria, Ic_Suprimento, Vl_Documento});
    }

    std::vector<DocumentoRegistrado> log;
    int consultas = 0;

private:
    BOSistema* m_sistema = nullptr;
    VOECF m_vo;
};

// A software printer in a throw-away folder on the fake clock, installed as
// the printer library, and the drivers made over it with the system object
// and an in-memory printer record.
class ImpressoraDeTeste : public ::testing::Test {
protected:
    ImpressoraDeTeste();
    ~ImpressoraDeTeste() override;

    // A driver of the model, bound as the sale screen binds it; the
    // printer's journal starts empty after it.
    std::unique_ptr<ImpressoraFiscal> criar(int32_t modelo);
    std::unique_ptr<ImpressoraFiscal> termica() { return criar(ModeloECFBematechMP2000FITH); }
    std::unique_ptr<ImpressoraFiscal> mp2x() { return criar(ModeloECFBematechMp25Fi); }

    // Another program run: a new software printer over the same folder.
    void reiniciarImpressora();

    // The arguments of the last call of the function; a test failure when
    // there was none.
    QList<QByteArray> argumentosDe(const QString& funcao) const;
    int vezes(const QString& funcao) const;
    QStringList funcoes() const { return sim->funcoesChamadas(); }
    // Milliseconds the drivers slept on the clock since the last call.
    qint64 esperado();

    QTemporaryDir pasta;
    // The drive C the printer writes its return files to and the drivers read.
    QString driveC{pasta.filePath(QStringLiteral("c"))};
    VariavelDeAmbiente m_driveC{"VEXO_DRIVE_C", driveC};
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 1), QTime(10, 0))};
    std::unique_ptr<SimuladorECF> sim;
    BOSistema sistema;
    std::shared_ptr<RegistroECFEmMemoria> registro;

private:
    BibliotecaECF* m_anterior = nullptr;
    size_t m_sonosVistos = 0;
};

// The error f raises, checked for its number and description.
void esperarErro(const std::function<void()>& f, uint32_t numero, const QString& descricao);

}  // namespace teste
