/*
 * Writes the movement file of one fiscal printer. It first reads the latest reduction Z of the
 * period and copies what identifies the printer into a local record, then opens the file and runs
 * the R01 to R07 steps in order. Each step runs only if the one before returned true, and the file
 * counts as complete only after the last. Opening the file, the steps and the closing come from
 * ExportacaoPAFECF.
 */
#include "BPExportarMovimentoECF.h"

#include "BOECF.h"
#include "BOEmpresaUsuaria.h"
#include "BOReducaoZ.h"
#include "BOSistema.h"
#include "ErrosOlvesk.h"

namespace {

// Labels each AbrirConexao and the FecharConexao that pairs with it, so both must use this same
// text.
const QString Rotulo = QStringLiteral("BPExportarMovimentoECF.ExportarMovimentoECF");

// What identifies the file, from the reduction Z and the printer's record.
struct Identificacao {
    // Comes decrypted from the printer's record; the fields after it come from the reduction Z.
    QString serie;
    QString letra;
    QString tipo;
    QString marca;
    QString modelo;
    QString versao;
    QDateTime instalacao;
    // Held in one byte, so printer numbers must stay within 0 to 255.
    uint8_t impressora = 0;
    QString cnpj;
    QString inscricao;
    // Used by the R04 to R07 records.
    int32_t ordemUsuario = 0;
    // Used by the R02 record alone.
    bool descontoIss = false;
};

}  // namespace

BPExportarMovimentoECF::BPExportarMovimentoECF() : ExportacaoPAFECF(QStringLiteral("Exportação Movimento por ECF")) {}

// The inner guard adds the source to an error, and the outer catch then closes up and passes the
// error on.
bool BPExportarMovimentoECF::ExportarMovimentoECF(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                  bool Ic_ConfirmarAntesDeSobrescreverArquivo, BOECF& ObBOECF)
{
    try {
        return protegerMembroBP(ObBOSistema(), "BPExportarMovimentoECF", "ExportarMovimentoECF", [&] {
            BOSistema& s = sistema();
            Identificacao id;
            {
                // Lives only in this block. What is needed from z is copied into id, so nothing
                // later depends on the reduction object.
                BOReducaoZ reducao;
                reducao.setObBOSistema(&s);
                s.AbrirConexao(Rotulo);
                const VOReducaoZ& z = reducao.ConsultarUltimaNoPeriodo(
                    s.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), ObBOECF.ObVO().No_Impressora, Dt_Inicial,
                    Dt_Final, false);
                s.FecharConexao(Rotulo);
                // A local copy goes to Desencriptar, so the printer's record keeps its encrypted
                // text whatever the call does to its argument.
                QString cifrada = ObBOECF.ObVO().No_SerieCriptografadaBLOWFISH;
                // Filled by position: the order must match the fields of Identificacao. Most are
                // strings, so two swapped ones would still compile.
                id = {s.Desencriptar(cifrada), z.Ds_LetraIndicativaMemoriaAdicional, z.Ds_TipoECF, z.Ds_MarcaECF,
                      z.Ds_ModeloECF, z.Ds_VersaoSoftwareBasicoECF, z.Dt_InstalacaoSoftwareECF,
                      static_cast<uint8_t>(z.No_Impressora), z.No_CnpjEmpresaUsuariaECF,
                      z.Cd_IEstadualEmpresaUsuariaECF, z.No_OrdemUsuario, z.Ic_PermiteDescontoISS};
            }
            // Comes after the identification, so a period without a reduction Z fails before any
            // file is begun.
            if (!abrirArquivo(Ic_ConfirmarAntesDeSobrescreverArquivo))
                return false;
            DALExportacaoFiscoEstadual& c = construtor();
            const VOECF& ecf = ObBOECF.ObVO();
            // One slot per record type from R02 to R07: R02 uses slot 0 and R07 slot 5.
            int32_t contagem[6] = {};
            // The chain stops at the first false: if R03 fails, R04 to R07 are not built and
            // escrito is false.
            const bool escrito =
                passoDeRegistro(QStringLiteral("Exportando os registros R01"), QStringLiteral("R01"),
                                [&](QString& texto) {
                                    s.AbrirConexao(Rotulo);
                                    // The company is read under its own short connection, which is
                                    // closed before the builder starts.
                                    s.ObBOEmpresaUsuaria().Consultar(false);
                                    s.FecharConexao(Rotulo);
                                    return c.geraRegistroR01(texto, Dt_Inicial, Dt_Final, id.serie, id.letra, id.tipo,
                                                             id.marca, id.modelo, id.versao, id.instalacao,
                                                             id.impressora, id.cnpj, id.inscricao);
                                })
                && passoDeRegistro(QStringLiteral("Exportando os registros tipo R02"), QStringLiteral("R02"),
                                   [&](QString& texto) {
                                       return c.geraRegistroR02(texto, id.impressora, Dt_Inicial, Dt_Final, id.serie,
                                                                id.letra, id.modelo, id.descontoIss, contagem[0]);
                                   })
                && passoDeRegistro(QStringLiteral("Exportando os registros tipo R03"), QStringLiteral("R03"),
                                   [&](QString& texto) {
                                       return c.geraRegistroR03(texto, id.impressora, Dt_Inicial, Dt_Final, id.serie,
                                                                id.letra, id.modelo, contagem[1]);
                                   })
                && passoDeRegistro(QStringLiteral("Exportando os registros tipo R04"), QStringLiteral("R04"),
                                   [&](QString& texto) {
                                       return c.geraRegistroR04(texto, id.impressora, Dt_Inicial, Dt_Final, id.serie,
                                                                id.letra, id.modelo, id.ordemUsuario, contagem[2]);
                                   })
                && passoDeRegistro(QStringLiteral("Exportando os registros tipo R05"), QStringLiteral("R05"),
                                   [&](QString& texto) {
                                       // From R05 on, the builders also take the printer's whole
                                       // record besides the identification.
                                       return c.geraRegistroR05(texto, ecf, id.impressora, Dt_Inicial, Dt_Final,
                                                                id.serie, id.letra, id.modelo, id.ordemUsuario,
                                                                contagem[3]);
                                   })
                && passoDeRegistro(QStringLiteral("Exportando os registros tipo R06"), QStringLiteral("R06"),
                                   [&](QString& texto) {
                                       return c.geraRegistroR06(texto, ecf, id.impressora, Dt_Inicial, Dt_Final,
                                                                id.serie, id.letra, id.modelo, id.ordemUsuario,
                                                                contagem[4]);
                                   })
                && passoDeRegistro(QStringLiteral("Exportando os registros tipo R07"), QStringLiteral("R07"),
                                   [&](QString& texto) {
                                       return c.geraRegistroR07(texto, ecf, id.impressora, Dt_Inicial, Dt_Final,
                                                                id.serie, id.letra, id.modelo, id.ordemUsuario,
                                                                contagem[5]);
                                   });
            // Only a complete file is reported as concluded; encerrar runs in either case.
            if (escrito)
                concluido();
            encerrar();
            return escrito;
        });
    } catch (...) {
        encerrar();
        throw;
    }
}
