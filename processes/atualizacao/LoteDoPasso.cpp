/*
 * Sends a batch's statements together over the step's connection, directly or through the step's
 * retentar, as the chosen Envio says.
 */
#include "LoteDoPasso.h"
#include "QuadroDoPasso.h"

#include "Connection.h"

// The stored lambda keeps a reference to the step, so the step must outlive this batch; the Envio
// is copied.
LoteDoPasso::LoteDoPasso(QuadroDoPasso& passo, Envio envio)
    : m_lote([&passo, envio](const QStringList& instrucoes) {
          const auto uma = [&] { passo.conexao().executarJuntas(instrucoes); };
          if (envio == Envio::Retentando)
              passo.retentar(uma);
          else
              uma();
      })
{
}
